#pragma once

#include <optional>
#include <string_view>

/// The fixed states of a draw. They are shader properties like any other ("_SrcBlend", "_DstBlend", "_ZWrite",
/// "_ZTest", "_Cull", "_ColorMask", "_Stencil", "_StencilComp", "_StencilOp"), whose numbers these enumerations name.
namespace engine {

enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    OneMinusSrcAlpha = 10
};
enum class Comparison { Always, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual };
enum class CullMode { Off, Front, Back };
/// What a pixel that passes does to the stencil buffer.
enum class StencilOp { Keep, Clear, Replace, Increment, Decrement };

/// Lower queues are drawn first. Up to `LastOpaque` the order inside a queue is free; above it, things are drawn by
/// sorting order, then queue, then from far to near.
struct RenderQueue {
    static constexpr int FromShader = -1, Background = 1000, Geometry = 2000, LastOpaque = 2500, Transparent = 3000,
                         Overlay = 4000;
};

struct StencilState {
    bool operator==(const StencilState&) const = default;

    int Reference = 0;
    Comparison Test = Comparison::Always;
    StencilOp Pass = StencilOp::Keep;
    bool WritesColor = true;
};

/// The number of any enumerator above, or of "On".
std::optional<int> RenderStateNumber(std::string_view name);

}  // namespace engine
