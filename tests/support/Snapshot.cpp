/*
 * Renders test pictures through one offscreen window and renderer, shared by all tests of the
 * program. They open on first use and stay until CloseTestWindow, after which the next use opens a
 * new pair. The other functions build on them to photograph a scene or the interface, or work on
 * the finished pictures.
 */
#include "support/Snapshot.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/draw/InterfacePass.h"

#include <gtest/gtest.h>

#include <optional>

namespace fc {

namespace {

/// The renderer goes before its window, while the context that holds its objects is still there.
struct TestDrawing {
    Window window{{.title = "Tests", .offscreen = true}};
    Renderer renderer;
};

// Optional, so that the pair can be closed before the program ends and opened again.
std::optional<TestDrawing>& Drawing() {
    static std::optional<TestDrawing> drawing;
    return drawing;
}

TestDrawing& OpenDrawing() {
    if (!Drawing())
        Drawing().emplace();
    return *Drawing();
}

} // namespace

Window& TestWindow() {
    return OpenDrawing().window;
}

Renderer& TestRenderer() {
    return OpenDrawing().renderer;
}

// References from TestWindow and TestRenderer are dead after this.
void CloseTestWindow() {
    Drawing().reset();
}

Bitmap Snapshot(Camera& camera, int width, int height) {
    return TestRenderer().Capture(camera, width, height);
}

Bitmap Snapshot(Vec3 eye, Vec3 target, int width, int height, float fieldOfView) {
    GameObject& object = GameObject::Create("Snapshot camera");
    object.SetPosition(eye);
    object.LookAt(target);
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    // Follows the distance within limits: 10 gives 0.25, while 1 gives 0.05 and 40 gives 0.5. The
    // far plane lies at least three times as far off as the target.
    camera.nearClip = Clamp(Distance(eye, target) / 40, 0.05f, 0.5f);
    camera.farClip = std::max(camera.farClip, 3 * Distance(eye, target));
    Bitmap picture = Snapshot(camera, width, height);
    // Removed at once, so that the camera is not left in the scene for later pictures.
    DestroyImmediate(&object);
    return picture;
}

RenderStats SnapshotStats() {
    return TestRenderer().Stats();
}

void AddStudio() {
    GameObject& sun = GameObject::Create("Sun");
    sun.SetEulerAngles({52, 215, 0});
    sun.AddComponent<Light>(LightType::Directional, Color::Hex(0xFFF4E0)).shadows = LightShadows::Soft;
    GameObject::Create("Floor").AddComponent<MeshRenderer>(
        MeshBuilder().SetColor(Color::Hex(0x85878C)).Disc({0, 0, 0}, kUp, 280, 24).Build());
}

// Every cell has the size of the first picture, so at least one is needed. Rows are rounded up: 5
// pictures in 2 columns take (5 + 2 - 1) / 2 = 3 rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns, const std::vector<std::string>& captions) {
    const int count = static_cast<int>(pictures.size());
    const Vec2 cell{pictures.at(0).Width(), pictures.at(0).Height()};
    Painter sheet(pictures[0].Width() * columns, pictures[0].Height() * ((count + columns - 1) / columns), kBlack);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2{i % columns, i / columns} * cell;
        sheet.Draw(pictures[i], corner.x, corner.y, cell.x, cell.y);
        if (i >= std::ssize(captions))
            continue;
        const Vec2 at = corner + Vec2{6, 12};
        // A black outline under white letters stays readable on any picture.
        sheet.SetColor(kBlack).Text(captions[i], at, 13, Painter::Align::Left).Stroke(3, true);
        sheet.SetColor(kWhite).Text(captions[i], at, 13, Painter::Align::Left).Fill();
    }
    return sheet.ToBitmap();
}

void KeepPicture(const Bitmap& picture, const std::string& name) {
    // Does nothing unless the variable is set. A failed write fails the test but lets it go on.
    if (const char* folder = std::getenv("FARECREST_PICTURES")) {
        EXPECT_TRUE(picture.WritePng(std::string(folder) + "/" + name + ".png")) << "cannot write to " << folder;
    }
}

Bitmap ShootWindow(const WindowShape& shape) {
    // Opens the window if need be, so it comes first. The interface is drawn over the scene before
    // the pixels are read.
    TestRenderer().DrawFrame(shape.width, shape.height);
    ui::InterfacePass::Draw(shape.width, shape.height);
    return ScreenCapture::ReadWindow(shape.width, shape.height);
}

} // namespace fc
