#pragma once
#include <glm/glm.hpp>

#include <string>

// A linked OpenGL shader program (GLSL 3.30 core). Needs a current GL context.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's message when the driver refused a shader.
    bool ok() const { return program != 0; }
    const std::string& error() const { return message; }

    void Use() const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

private:
    int Location(const char* name) const;
    unsigned program = 0;
    std::string message;
};
