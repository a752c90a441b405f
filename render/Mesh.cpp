/*
 * Turns vertex, index and texture lists into GL objects and draws them with whichever program is
 * passed. Construction checks the program, uploads the data, then works out the bounding box, the
 * material flags and one sampler name per texture, so that drawing only has to look uniforms up
 * and bind. The lists stay in memory after the upload, and drawing still takes its texture and
 * index counts from them. Construction, drawing and destruction all call GL, so each needs the
 * context current.
 */
#include "render/Mesh.h"

#include "platform/GlHeaders.h"
#include "platform/Report.h"
#include "render/TextureUnits.h"

#include <cstddef>
#include <string>
#include <utility>

namespace orvel {
namespace scene {
namespace mesh {

namespace {
// Every material shines alike; nothing reads a shininess from the model files.
const GLfloat kShininess = 40.0f;
} // namespace

Mesh::Mesh(Shader* shader, std::vector<Vertex> vertices, std::vector<GLuint> indices,
           std::vector<Texture> textures)
    : vertices(std::move(vertices)), indices(std::move(indices)), textures(std::move(textures)) {
    checkProgram(shader);
    setupMesh();
    // Both corners start at the first vertex, not at the origin: x values of 2 and 5 give a box
    // from 2 to 5, where starting from zero would give 0 to 5.
    if (!this->vertices.empty()) {
        low = high = this->vertices.front().position;
        for (const Vertex& vertex : this->vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // The programs name their maps by kind and count: "material.texture_diffuse1", ...
    int diffuse = 0;
    int specular = 0;
    int normal = 0;
    for (const Texture& texture : this->textures) {
        // Each kind counts for itself: two diffuse maps and a specular one become
        // texture_diffuse1, texture_diffuse2 and texture_specular1. A type outside the three keeps
        // 0 and gets no digit.
        int number = 0;
        if (texture.type == "texture_diffuse") {
            number = ++diffuse;
            cutOuts = cutOuts || texture.cutOut;
            // Only the first diffuse map can carry the specular mask, while a cut-out in any
            // diffuse map marks the mesh.
            specularInAlpha = specularInAlpha || (number == 1 && texture.specularInAlpha);
        } else if (texture.type == "texture_specular") {
            number = ++specular;
            if (number == 1) {
                specularLevel = texture.meanColour.r;
            }
        } else if (texture.type == "texture_normal") {
            number = ++normal;
        }
        // Exactly one name is added per texture, in the same order, since draw() indexes both
        // lists with the same i.
        samplerNames.push_back("material." + texture.type +
                               (number > 0 ? std::to_string(number) : std::string()));
    }
}

Mesh::~Mesh() {
    glDeleteBuffers(1, &VBO);
    glDeleteBuffers(1, &EBO);
    glDeleteVertexArrays(1, &VAO);
}

void Mesh::checkProgram(Shader* shader) {
    if (glGetAttribLocation(shader->program, "position") == -1) {
        platform::fatalError("Error: shader could not load position");
    }
    if (glGetAttribLocation(shader->program, "normal") == -1) {
        platform::fatalError("Error: shader could not load normals");
    }
}

void Mesh::enableAttribute(GLuint location, GLint components, size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound to GL_ARRAY_BUFFER the last argument is a byte offset into it, not an
    // address. The call also records that buffer in the bound vertex array, so both must be bound
    // before this runs.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

void Mesh::setupMesh() {
    glGenBuffers(1, &VBO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    glGenBuffers(1, &EBO);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, EBO);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    glGenVertexArrays(1, &VAO);
    glBindVertexArray(VAO);
    glBindBuffer(GL_ARRAY_BUFFER, VBO);
    // All four, whatever the building program reads: a program that ignores texture
    // coordinates or tangents leaves them unread, another one drawing the mesh needs them.
    enableAttribute(kPositionLocation, 3, offsetof(Vertex, position));
    enableAttribute(kNormalLocation, 3, offsetof(Vertex, normal));
    enableAttribute(kTexCoordsLocation, 2, offsetof(Vertex, texCoords));
    enableAttribute(kTangentLocation, 3, offsetof(Vertex, tangent));
    // The element buffer binding is part of the vertex array's state, so it is made while VAO is
    // bound. VAO must then be released before the element buffer is, or it would record buffer 0
    // and glDrawElements would have no indices to read.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, EBO);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Mesh::draw(Shader* shader) {
    glUseProgram(shader->program);
    for (GLuint i = 0; i < textures.size(); ++i) {
        glActiveTexture(GL_TEXTURE0 + unit::kFirstMap + i);
        glUniform1i(shader->uniform(samplerNames[i]), unit::kFirstMap + static_cast<GLint>(i));
        glBindTexture(GL_TEXTURE_2D, textures[i].id);
    }
    glUniform1f(shader->uniform("material.shininess"), kShininess);
    glUniform1f(shader->uniform("material.specularInAlpha"), specularInAlpha ? 1.0f : 0.0f);
    glUniform1f(shader->uniform("material.specularLevel"), specularLevel);

    glBindVertexArray(VAO);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);

    // Emptied units keep a later mesh with fewer maps from sampling this one's textures through
    // sampler uniforms that still point at them.
    for (GLuint i = 0; i < textures.size(); ++i) {
        glActiveTexture(GL_TEXTURE0 + unit::kFirstMap + i);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

} // namespace mesh
} // namespace scene
} // namespace orvel
