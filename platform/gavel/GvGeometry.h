/*
 * Value types for layout arithmetic, with y growing from bottom to top. A rectangle stores its two
 * corners and derives width, height and centre from them, so the moving and sizing methods must
 * keep both corners in step. They change the rectangle in place and return it for chaining.
 */
#pragma once
// Points, sizes and rectangles in the class library's integer coordinates.

#include <algorithm>
#include <ostream>

struct GvPoint {
  long x = 0;
  long y = 0;
  friend bool operator==(const GvPoint&, const GvPoint&) = default;
};

struct GvSize {
  long width = 0;
  long height = 0;
  friend bool operator==(const GvSize&, const GvSize&) = default;
  // Takes the larger of each dimension separately: 10x4 and 6x8 give 10x8.
  GvSize maximum(const GvSize& other) const {
    return {std::max(width, other.width), std::max(height, other.height)};
  }
};

class GvRectangle {
 public:
  GvRectangle() = default;
  GvRectangle(long minX, long minY, long maxX, long maxY) : min_{minX, minY}, max_{maxX, maxY} {}
  GvRectangle(GvPoint origin, GvSize size)
      : min_(origin), max_{origin.x + size.width, origin.y + size.height} {}

  GvPoint minPoint() const { return min_; }
  GvPoint maxPoint() const { return max_; }
  long left() const { return min_.x; }
  long bottom() const { return min_.y; }
  long right() const { return max_.x; }
  long top() const { return max_.y; }
  long width() const { return max_.x - min_.x; }
  long height() const { return max_.y - min_.y; }
  GvSize size() const { return {width(), height()}; }
  // Corners are never put in order, so a negative width or height also counts as empty.
  bool isEmpty() const { return width() <= 0 || height() <= 0; }
  // Each centre coordinate is (low + high) * 0.5, truncated towards zero.
  GvPoint centre() const {
    return {static_cast<long>((min_.x + max_.x) * 0.5), static_cast<long>((min_.y + max_.y) * 0.5)};
  }
  // The minimum corner stays fixed; only the right and top edges move.
  GvRectangle& sizeTo(GvSize size) {
    max_ = {min_.x + size.width, min_.y + size.height};
    return *this;
  }
  GvRectangle& moveTo(GvPoint origin) {
    // The size must be read before min_ changes, because it is computed from the corners.
    GvSize s = size();
    min_ = origin;
    return sizeTo(s);
  }
  GvRectangle& centreAt(GvPoint centrePoint) {
    // Shifts by the distance between centres, keeping the size: 0 to 5 has centre 2, so centring
    // at 10 moves it by 8, to 8 to 13.
    GvPoint now = centre();
    return moveBy(centrePoint.x - now.x, centrePoint.y - now.y);
  }
  GvRectangle& moveBy(long dx, long dy) {
    min_.x += dx;
    min_.y += dy;
    max_.x += dx;
    max_.y += dy;
    return *this;
  }
  // Each side moves, so a width of 10 expanded by 3 becomes 16; a negative amount shrinks it.
  GvRectangle& expandBy(long amount) {
    min_.x -= amount;
    min_.y -= amount;
    max_.x += amount;
    max_.y += amount;
    return *this;
  }
  friend bool operator==(const GvRectangle&, const GvRectangle&) = default;

 private:
  GvPoint min_;
  GvPoint max_;
};

inline std::ostream& operator<<(std::ostream& out, const GvRectangle& r) {
  return out << "(" << r.left() << "," << r.bottom() << ")-(" << r.right() << "," << r.top() << ")";
}
