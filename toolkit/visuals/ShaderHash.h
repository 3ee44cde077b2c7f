/*
 * Holds shader property ids as inline constants, so that the files including this header share one
 * object for each name. The text must match the shader's own spelling, as it is the only link
 * between the two.
 */
#pragma once

#include "engine/render/materials/PropertyBlock.h"

/// The shader properties that the game's code sets, each looked up once.
namespace toolkit::ShaderHash {

inline const engine::PropertyId Alpha{"_Alpha"};
inline const engine::PropertyId Grayscale{"_Grayscale"};
inline const engine::PropertyId Intensity{"_Intensity"};
// ColorGrading sets this one among the shader globals, so there is a single value, and the last
// component to start decides it.
inline const engine::PropertyId MaskTex{"_MaskTex"};
inline const engine::PropertyId Mode{"_Mode"};
inline const engine::PropertyId OverlayColor{"_OverlayColor"};
inline const engine::PropertyId Position{"_Position"};
inline const engine::PropertyId Ramp{"_Ramp"};
inline const engine::PropertyId Radius{"_Radius"};
inline const engine::PropertyId RimColor{"_RimColor"};
inline const engine::PropertyId RimFade{"_RimFade"};
inline const engine::PropertyId SeeThroughColor{"_SeeThroughColor"};
inline const engine::PropertyId Tint{"_Tint"};
inline const engine::PropertyId TintColor{"_TintColor"};
inline const engine::PropertyId DstBlend{"_DstBlend"};
inline const engine::PropertyId SrcBlend{"_SrcBlend"};
inline const engine::PropertyId ZWrite{"_ZWrite"};

}  // namespace toolkit::ShaderHash
