#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace fc {

class Window;

/// Opens the test program's offscreen window (1280x720), once. Snapshot does so itself.
Window& TestWindow();
Renderer& TestRenderer();

/// What the camera sees of the running engine's scene.
Bitmap Snapshot(Camera& camera, int width = 1280, int height = 720);
/// The scene from a camera that stands at `eye` for this one picture.
Bitmap Snapshot(Vec3 eye, Vec3 target, int width = 1280, int height = 720, float fieldOfView = 50);
struct TestWindowShape {
    const char* name;
    int width, height;
};
/// The shapes of window that screens are tried in; all fit in the test window.
inline constexpr TestWindowShape kTestWindowShapes[] = {{"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1280, 548}};
/// The scene and the interface over it, drawn into a window of that shape.
Bitmap ShootWindow(const TestWindowShape& shape);

/// Draw calls and triangles of the last snapshot.
RenderStats SnapshotStats();

/// Adds a midday sun with shadows and a grey floor at y = 0, to look at a model in.
void AddStudio();

/// Pictures of one size in rows of `columns`, each with its caption if there is one.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns, const std::vector<std::string>& captions = {});

/// Writes $FARECREST_PICTURES/<name>.png when that variable names a folder; otherwise does nothing.
void KeepPicture(const Bitmap& picture, const std::string& name);

} // namespace fc
