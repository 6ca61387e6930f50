/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles, links and drops the shader objects; on failure `program` stays or becomes 0 and
 * `message` holds the driver's log. Set writes to whichever program is current, so Use has to come
 * first.
 */
#include "GlProgram.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace {
// The shaders are written once, in GLSL 3.30 core; OpenGL ES 3.0 (the browser's WebGL 2)
// reads the same text under its own version line, with the precisions ES asks for.
std::string ForThisGl(const char* source) {
    std::string text = source;
#ifdef __EMSCRIPTEN__
    const std::string desktop = "#version 330 core";
    // Matches only at the very start of the text; a source that opens with anything else, even a
    // blank line, passes through unchanged.
    if (text.rfind(desktop, 0) == 0) {
        text.replace(0, desktop.size(),
                     "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                     "precision highp sampler2D;\nprecision highp sampler2DShadow;");
    }
#endif
    return text;
}

// Returns 0 with the log in `message` on failure, leaving no shader object behind.
GLuint Compile(GLenum kind, const char* source, std::string& message) {
    const GLuint shader = glCreateShader(kind);
    const std::string text = ForThisGl(source);
    const char* lines = text.c_str();
    // GL copies the text during this call, so `text` may end with the function. The null lengths
    // mean it is read up to its terminating zero.
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        message = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, message);
    // Skipped after a vertex failure, so `message` keeps that shader's log.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, message) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        return;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        message = log;
        glDeleteProgram(program);
        program = 0;
    }
}

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

void GlProgram::Use() const { glUseProgram(program); }
// Gives -1 for a name the linked program does not use, and GL ignores a uniform set at -1, so
// shaders may lack some of the names.
int GlProgram::Location(const char* name) const { return glGetUniformLocation(program, name); }
void GlProgram::Set(const char* name, const glm::mat4& v) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void GlProgram::Set(const char* name, const glm::vec4& v) const { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const glm::vec3& v) const { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const glm::vec2& v) const { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, float v) const { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, int v) const { glUniform1i(Location(name), v); }
