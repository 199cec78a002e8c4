/*
 * Compiles a vertex and a fragment shader and links them into one GL program, passing GL's own log
 * back when a step fails. build() relies on compile() for each stage, and infoLog() reads the text
 * from either kind of object.
 */
#include "platform/render/gpu_program.h"

#include <vector>

namespace ot {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so an object without a log gives an empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GpuProgram::~GpuProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GpuProgram::build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vertex) return false;
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL keeps attached shaders alive until the program goes, so deleting them here just drops our
  // hold.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  error = "shader link: " + infoLog(program_, true);
  glDeleteProgram(program_);
  // Zero tells the destructor there is nothing left to delete.
  program_ = 0;
  return false;
}

}  // namespace ot
