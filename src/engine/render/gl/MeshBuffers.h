#pragma once

struct Mesh;

/// The driver's copy of a Mesh.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    /// Binds the mesh, first handing the driver its vertices if they have changed.
    static void Bind(const Mesh& mesh);

private:
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    int _revision = -1;
};
