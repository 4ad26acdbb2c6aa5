/*
 * Uploads a mesh's indices once, when its buffers are made, and its vertices whenever the mesh's
 * Revision differs from the one last uploaded. Bind does both on demand and leaves the vertex
 * array bound for drawing.
 */
#include "engine/render/gl/MeshBuffers.h"

#include "engine/assets/Mesh.h"
#include "engine/render/gl/Gl.h"

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    // The vertex array remembers the index buffer bound while it is itself bound, so it has to be
    // bound first.
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Gl::DescribeVertex(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                                        {3, GL_FLOAT, offsetof(Vertex, Normal)},
                                        {2, GL_FLOAT, offsetof(Vertex, Uv)},
                                        {4, GL_BYTE, offsetof(Vertex, Tangent)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Surface)}});
}

MeshBuffers::~MeshBuffers() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void MeshBuffers::Bind(const Mesh& mesh) {
    if (!mesh.Buffers)
        mesh.Buffers = std::make_shared<MeshBuffers>(mesh);
    MeshBuffers& buffers = *mesh.Buffers;
    glBindVertexArray(buffers._layout);
    // _revision starts at -1, so a mesh at revision 0 is uploaded on its first Bind. A later
    // revision marks a mesh that changes, which gets the streaming hint.
    if (std::exchange(buffers._revision, mesh.Revision) != mesh.Revision)
        Gl::Fill(GL_ARRAY_BUFFER, buffers._vertices, mesh.Vertices,
                 mesh.Revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}
