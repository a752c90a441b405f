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

void ShaderManager::addShader(std::string name) {
    Shader* shader = new Shader("Shader\\" + name + ".vert", "Shader\\" + name + ".frag");
    shaders.emplace(name, shader);
}

Shader* ShaderManager::getShader(const std::string& name) {
    return shaders.at(name);
}
