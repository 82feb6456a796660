#pragma once

namespace fc {

class Mesh;

/// Draws one submesh with the program in use, uploading the mesh first if need be. Gives the number of triangles.
int DrawSubmesh(const Mesh& mesh, int submesh, int instances);

/// Draws one triangle that covers the viewport; the vertex shader makes its corners from gl_VertexID.
void DrawCoveringTriangle();

} // namespace fc
