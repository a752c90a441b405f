/*
 * Gathers materials and parts in memory, then writes them as text: the OBJ file first, its MTL
 * file after it. Parts and materials are tied only by name, and faces refer to vertices by their
 * place in the whole file.
 */
#include "ObjModel.h"

#include <cstdio>

namespace assets {

void ObjModel::addMaterial(const Material& material) {
    materials_.push_back(material);
}

void ObjModel::addPart(const std::string& name, const std::string& material, const MeshData& mesh) {
    // Both name and material must match to merge; the same name with another material starts a new
    // part.
    for (Part& part : parts_) {
        if (part.name == name && part.material == material) {
            part.mesh.append(mesh);
            return;
        }
    }
    parts_.push_back({name, material, mesh});
}

bool ObjModel::write(const std::string& folder, const std::string& baseName) const {
    std::string path = folder + "/" + baseName + ".obj";
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "# Lidorra model, made by the asset generator\nmtllib %s.mtl\n",
                 baseName.c_str());
    // OBJ indices start at 1 and run on across parts: after a first part of 100 vertices the base
    // is 101, so index 0 of the next part is written as 101.
    size_t base = 1;
    for (const Part& part : parts_) {
        std::fprintf(file, "o %s\n", part.name.c_str());
        for (const MeshVertex& v : part.mesh.vertices) {
            std::fprintf(file, "v %.5f %.5f %.5f\n", v.position.x, v.position.y, v.position.z);
        }
        for (const MeshVertex& v : part.mesh.vertices) {
            std::fprintf(file, "vt %.5f %.5f\n", v.uv.x, v.uv.y);
        }
        for (const MeshVertex& v : part.mesh.vertices) {
            std::fprintf(file, "vn %.4f %.4f %.4f\n", v.normal.x, v.normal.y, v.normal.z);
        }
        std::fprintf(file, "usemtl %s\n", part.material.c_str());
        for (const glm::uvec3& t : part.mesh.triangles) {
            // One index serves position, texture coordinate and normal, since each vertex wrote
            // one line of each kind.
            size_t a = t.x + base, b = t.y + base, c = t.z + base;
            std::fprintf(file, "f %zu/%zu/%zu %zu/%zu/%zu %zu/%zu/%zu\n", a, a, a, b, b, b, c, c,
                         c);
        }
        base += part.mesh.vertices.size();
    }
    // fclose flushes what is still buffered, so a late write error can show here; the MTL file
    // follows only if the OBJ file closed without one.
    bool ok = std::fclose(file) == 0;
    return ok && writeMaterials(folder + "/" + baseName + ".mtl");
}

bool ObjModel::writeMaterials(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "# Lidorra materials, made by the asset generator\n");
    for (const Material& m : materials_) {
        std::fprintf(file, "\nnewmtl %s\n", m.name.c_str());
        std::fprintf(file, "Ka 0.2 0.2 0.2\nKd %.3f %.3f %.3f\nKs %.3f %.3f %.3f\n", m.diffuse.r,
                     m.diffuse.g, m.diffuse.b, m.specular.r, m.specular.g, m.specular.b);
        std::fprintf(file, "Ns %.1f\nd 1\nillum 2\n", m.shininess);
        std::fprintf(file, "map_Kd %s\n", m.diffuseMap.c_str());
        if (!m.specularMap.empty()) {
            std::fprintf(file, "map_Ks %s\n", m.specularMap.c_str());
        }
        if (!m.normalMap.empty()) {
            std::fprintf(file, "map_Bump %s\n", m.normalMap.c_str());
        }
    }
    return std::fclose(file) == 0;
}

Bounds ObjModel::bounds() const {
    // Starts inverted (min 1e30, max -1e30), so a part without vertices changes nothing and a
    // model without any keeps that inverted box.
    Bounds all;
    for (const Part& part : parts_) {
        Bounds b = part.mesh.bounds();
        all.min = glm::min(all.min, b.min);
        all.max = glm::max(all.max, b.max);
    }
    return all;
}

} // namespace assets
