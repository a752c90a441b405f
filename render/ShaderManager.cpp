/*
 * Builds every program in kShaderNames at construction and keeps them in one map by name, which
 * owns them until the destructor deletes them.
 */
#include "render/ShaderManager.h"

ShaderManager::ShaderManager() {
    for (const char* name : kShaderNames) {
        addShader(name);
    }
}

ShaderManager::~ShaderManager() {
    for (auto& entry : shaders) {
        delete entry.second; // its program and stages go with it
    }
    shaders.clear();
}

void ShaderManager::addShader(const std::string& name) {
    addShader(name, name, name);
}

void ShaderManager::addShader(const std::string& name, const std::string& vertex,
                              const std::string& fragment) {
    auto* shader = new Shader("Shader\\" + vertex + ".vert", "Shader\\" + fragment + ".frag");
    Shader*& registered = shaders[name];
    // Pointers that getShader returned earlier for this name dangle from here on.
    delete registered; // null for a new name
    registered = shader;
}

Shader* ShaderManager::getShader(const std::string& name) {
    return shaders.at(name);
}
