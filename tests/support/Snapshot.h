#pragma once

#include "engine/render/Renderer.h"
#include "support/WindowShapes.h"

#include <string>
#include <vector>

namespace fc {

class Window;

/// Opens the test program's offscreen window (1280x720) and its renderer, and keeps them until `CloseTestWindow`.
/// Snapshot does so itself.
Window& TestWindow();
Renderer& TestRenderer();
/// A process has one video system, which draws either into memory or on a display, so a test that opens a window
/// on a display closes this one first (`VirtualDisplay` does). The next picture opens it again.
void CloseTestWindow();

/// What the camera sees of the running engine's scene.
Bitmap Snapshot(Camera& camera, int width = 1280, int height = 720);
/// The scene from a camera that stands at `eye` for this one picture.
Bitmap Snapshot(Vec3 eye, Vec3 target, int width = 1280, int height = 720, float fieldOfView = 50);
/// The scene and the interface over it, drawn into a window of that shape.
Bitmap ShootWindow(const WindowShape& shape);

/// Draw calls and triangles of the last snapshot.
RenderStats SnapshotStats();

/// Adds a midday sun with shadows and a grey floor at y = 0, to look at a model in.
void AddStudio();

/// Pictures of one size in rows of `columns`, each with its caption if there is one.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns, const std::vector<std::string>& captions = {});

/// Writes $FARECREST_PICTURES/<name>.png when that variable names a folder; otherwise does nothing.
void KeepPicture(const Bitmap& picture, const std::string& name);

} // namespace fc
