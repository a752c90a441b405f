#pragma once

#include "render/Shader.h"

#include <map>
#include <string>

// Registry of the game's programs: the sixteen it builds at once, and any its owner adds (the
// coordinator adds the shadow pass's program for cut-outs). Owns every Shader.
class ShaderManager {
  public:
    // The programs in load order; the first one that fails to build is the one reported.
    static constexpr const char* kShaderNames[] = {"BasicTexture",
                                                   "SkyBox",
                                                   "EnvironmentalMap",
                                                   "LampLighting",
                                                   "FrameBufferScreen",
                                                   "HorizontalGlowBufferScreen",
                                                   "VerticalGlowBufferScreen",
                                                   "Font",
                                                   "DepthBufferDebug",
                                                   "SimpleDepthShader",
                                                   "Shadow",
                                                   "NormalMap",
                                                   "NormalMapGreen",
                                                   "Water",
                                                   "DiffuseNormalMap",
                                                   "DiffuseMaterial"};

    ShaderManager();
    virtual ~ShaderManager();

    ShaderManager(const ShaderManager&) = delete;
    ShaderManager& operator=(const ShaderManager&) = delete;

    // Builds "Shader\<name>.vert" and "Shader\<name>.frag" and registers the program. A
    // name registered again has its earlier program deleted.
    void addShader(const std::string& name);
    // The same for a program whose stages are named apart: "Shader\<vertex>.vert" and
    // "Shader\<fragment>.frag".
    void addShader(const std::string& name, const std::string& vertex, const std::string& fragment);
    // Throws std::out_of_range for a name that is not registered.
    Shader* getShader(const std::string& name);

    std::map<std::string, Shader*> shaders; // owned
};
