#pragma once

#include "engine/render/texture/Bitmap.h"

#include <string>

/// Pictures of the window that the game asks for. The program that draws the window hands over the next whole frame,
/// interface included; a program that draws nothing never does.
namespace fc::ScreenCapture {

/// Writes the next drawn frame as a PNG file. A later request replaces one that is still waiting.
void Request(std::string path);
bool Pending();
/// For the program that draws: writes the frame to the file that was asked for, and ends the request.
void Deliver(const Bitmap& frame);

/// The window's frame as drawn so far, opaque and top row first.
Bitmap ReadWindow(int width, int height);

} // namespace fc::ScreenCapture
