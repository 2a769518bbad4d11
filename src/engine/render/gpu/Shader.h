#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/gpu/GpuHandle.h"

namespace tiptoe {

/// A GLSL ES 3.00 program, compiled on first use. The sources leave out `#version` and precision lines.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);

    void Use();

    // These set a uniform of the shader in use. `name` must be a literal: its address keys the location cache.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, std::span<const Vec4> values);

private:
    void Link();
    int Location(const char* name);

    std::string vertexSource, fragmentSource;
    GpuHandle program{GpuKind::Program};
    std::vector<std::pair<const char*, int>> locations;
};

}  // namespace tiptoe
