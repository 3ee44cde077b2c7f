/*
 * Compiles a shader's single source into GL programs, one for each set of keywords and features
 * asked for. The source goes through the compiler twice, as vertex and as fragment stage, behind a
 * heading of defines and a prelude that gives each stage its inputs and helpers. After linking,
 * the uniforms are sorted into material properties, which Painter fills by id, and the renderer's
 * own, which it reaches by stored location. ShaderPrograms::Get searches the programs already made
 * and builds one when none matches.
 */
#include "engine/render/device/Programs.h"

#include <GLES3/gl3.h>

#include <regex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The block must match FrameUniforms member for member under std140. The target size and the two
// fog floats fill one 16-byte slot; the last three floats leave 4 bytes of the next, which Padding
// takes up. FogAt measures depth along the view: with start 10 and density 0.05, a point 20 deep
// gets (20 - 10) * 0.05 = 0.5.
constexpr std::string_view CommonPrelude = R"(
precision highp float;
precision highp int;
layout(std140) uniform Frame {
    mat4 u_ViewProjection, u_ShadowMatrix;
    vec4 u_Eye, u_ToEye, u_RimSide;
    vec4 u_ToSun, u_Halfway;
    vec4 u_SunColor, u_AmbientSky, u_AmbientEquator, u_AmbientGround, u_FogColor;
    vec4 u_LampPlaces[MAX_LAMPS];
    vec4 u_LampColors[MAX_LAMPS];
    vec2 u_TargetSize;
    float u_FogStart, u_FogDensity;
    float u_Time, u_LampCount, u_CookieScale;
};
float FogAt(vec3 position) {
    return clamp((dot(u_Eye.xyz - position, u_ToEye.xyz) - u_FogStart) * u_FogDensity, 0.0, 1.0);
}
)";

// Each matrix is three rows, found by copy and by the index in a_Extra.w, a byte scaled to 0 to 1:
// copy 2, with 3 matrices per copy and index 1, uses matrix 7, at row 21. Normals go through the
// cofactors so that uneven scale does not tilt them; the sign corrects mirroring, and the tiny
// addition avoids normalizing zero. The closing line directive makes the compiler count from the
// shader's own first line.
constexpr std::string_view VertexPrelude = R"(
#define VERTEX
#define varying out
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Extra;
#ifdef MESH
layout(location = 1) in vec3 a_Normal;
uniform vec4 u_Matrices[MAX_MATRICES * 3];
uniform int u_MatricesPerCopy;
mat3x4 ObjectRows() {
    int first = (gl_InstanceID * u_MatricesPerCopy + int(a_Extra.w * 255.0 + 0.5)) * 3;
    return mat3x4(u_Matrices[first], u_Matrices[first + 1], u_Matrices[first + 2]);
}
vec3 WorldPosition() { return vec4(a_Position, 1.0) * ObjectRows(); }
vec3 WorldNormal() {
    mat3 m = mat3(ObjectRows());
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(a_Normal * cofactors * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0) + 1e-12);
}
#else
const vec3 a_Normal = vec3(0.0, 1.0, 0.0);
vec3 WorldPosition() { return a_Position; }
vec3 WorldNormal() { return a_Normal; }
#endif
vec4 ToClip(vec3 position) { return u_ViewProjection * vec4(position, 1.0); }
#line 1
)";

constexpr std::string_view FragmentPrelude = R"(
#define FRAGMENT
#define varying in
out vec4 o_Color;
#line 1
)";

std::string Heading(const std::vector<std::string>& keywords, ProgramFeatures features) {
    // GLSL requires the version line before anything else, so this text must stay at the very
    // front. The limits are printed from the C++ constants, which keeps the shader's arrays as
    // long as the data sent to them.
    std::string text =
        fmt::format("#version 300 es\n#define MAX_MATRICES {}\n#define MAX_LAMPS {}\n", MaxMatrices, MaxLamps);
    for (const std::string& keyword : keywords) text += "#define " + keyword + "\n";
    if (features.IsMesh) text += "#define MESH\n";
    if (features.Shadows) text += "#define SHADOWS\n";
    if (features.Cookie) text += "#define COOKIE\n";
    return text.append(CommonPrelude);
}

/// Names the file and line of each complaint that the compiler marks with "source:line(column): ".
std::string Locate(const Shader& shader, const std::string& complaints) {
    static const std::regex mark(R"(^\d+:(\d+)\(\d+\): )");
    const std::vector<std::string>& files = shader.Files();
    std::string located;
    std::istringstream lines(complaints);
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        const long number = std::regex_search(line, found, mark) ? std::stol(found[1]) : -1;
        if (number >= 0 && number / Shader::LinesPerFile < std::ssize(files)) {
            located += fmt::format("content/{}.glsl: line {}: {}\n", files[number / Shader::LinesPerFile],
                                   number % Shader::LinesPerFile, found.suffix().str());
        } else if (!line.empty()) {
            located += fmt::format("content/{}.glsl: {}\n", files[0], line);
        }
    }
    return located;
}

/// Answers what the compiler complained of.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char complaints[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    // A stage that failed is attached all the same; linking then fails, and that is where the
    // constructor notices.
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives as long as the program needs it.
    glDeleteShader(shader);
    return complaints;
}

}  // namespace

Program::Program(const Shader& shader, std::vector<std::string> keywords, ProgramFeatures features)
    : Keywords(std::move(keywords)), Features(features), Name(glCreateProgram()) {
    const std::string heading = Heading(Keywords, features);
    // The shadow pass has no color to write, and the rasterizer stores depth without help, so an
    // empty main is enough.
    const std::string fragment = features.DepthOnly ? "void main() {}" : shader.Source();
    std::string complaints =
        AttachStage(Name, GL_VERTEX_SHADER, heading + std::string(VertexPrelude) + shader.Source());
    complaints += AttachStage(Name, GL_FRAGMENT_SHADER, heading + std::string(FragmentPrelude) + fragment);
    glLinkProgram(Name);
    GLint linked = 0;
    glGetProgramiv(Name, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms();
        return;
    }
    char linkComplaints[2048] = "";
    glGetProgramInfoLog(Name, sizeof linkComplaints, nullptr, linkComplaints);
    // A link message after a failed compile says little, so it is used only when both stages
    // compiled quietly.
    Complaints = Locate(shader, complaints.empty() ? linkComplaints : complaints);
    glDeleteProgram(std::exchange(Name, 0));
}

Program::~Program() {
    if (IsLive()) glDeleteProgram(Name);
}

void Program::FindUniforms() {
    // The sampler units below are set on the program in use, so it has to be this one.
    glUseProgram(Name);
    GLint count = 0;
    glGetProgramiv(Name, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(Name, i, sizeof name, nullptr, &size, &type, name);
        // A leading underscore marks a property that materials may set; names with u_ belong to
        // the renderer.
        if (name[0] == '_') Properties.push_back({name, glGetUniformLocation(Name, name), type});
    }
    MatricesLocation = glGetUniformLocation(Name, "u_Matrices");
    MatricesPerCopyLocation = glGetUniformLocation(Name, "u_MatricesPerCopy");
    TexelSizeLocation = glGetUniformLocation(Name, "u_TexelSize");
    ReadsBackdrop = glGetUniformLocation(Name, "u_Backdrop") >= 0;
    // A shader without one of these samplers answers location -1, which GL ignores. The units stay
    // with the program, so once is enough.
    glUniform1i(glGetUniformLocation(Name, "u_ShadowMap"), ShadowUnit);
    glUniform1i(glGetUniformLocation(Name, "u_Cookie"), CookieUnit);
    glUniform1i(glGetUniformLocation(Name, "u_Backdrop"), BackdropUnit);
}

const Program& ShaderPrograms::Get(const Shader& shader, const std::vector<std::string>& keywords,
                                   ProgramFeatures features) {
    // When the first program is no longer live the whole list goes, and with it every reference
    // handed out earlier.
    if (!_programs.empty() && !_programs.front().IsLive()) _programs.clear();
    for (const Program& program : _programs) {
        // Keywords are compared in order, so the same words in another order count as a different
        // program.
        if (program.Features == features && program.Keywords == keywords) return program;
    }
    // A list never moves its elements, so references from earlier calls survive this. Programs
    // that failed are kept as well, with Name 0, which Painter checks before drawing.
    const Program& program = _programs.emplace_back(shader, keywords, features);
    if (program.Name == 0) Log::Error("shader {} does not compile:\n{}", shader.Name(), program.Complaints);
    return program;
}

}  // namespace engine
