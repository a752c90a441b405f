#include "render/ShaderManager.h"

#include <GL/glew.h>

ShaderManager::ShaderManager() {
    for (const char* name : kShaderNames) {
        addShader(name);
    }
}

ShaderManager::~ShaderManager() {
    for (auto& entry : shaders) {
        Shader* shader = entry.second;
        glDeleteProgram(shader->program);
        glDeleteShader(shader->vertexShader);
        glDeleteShader(shader->fragmentShader);
        delete shader;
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
