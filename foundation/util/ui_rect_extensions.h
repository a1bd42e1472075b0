// Sets how far one edge of a rectangle lies inside its anchors. The other edges stay.
#pragma once

#include "engine/core/rect.h"

namespace UIRectExtensions {

inline void SetLeft(Rect& rect, float left) { rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax()); }
inline void SetRight(Rect& rect, float right) { rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y}); }
inline void SetTop(Rect& rect, float top) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top}); }
inline void SetBottom(Rect& rect, float bottom) { rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax()); }

}  // namespace UIRectExtensions
