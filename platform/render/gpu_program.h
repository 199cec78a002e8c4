#pragma once
#include <string>

#include "platform/render/gl_api.h"

namespace ot {

// A linked GLSL ES 3.00 program; owns its GL name.
class GpuProgram {
 public:
  GpuProgram() = default;
  GpuProgram(const GpuProgram&) = delete;
  GpuProgram& operator=(const GpuProgram&) = delete;
  ~GpuProgram();

  // False with the compiler's or linker's words in `error`.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace ot
