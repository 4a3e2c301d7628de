/*
 * Does the rotation mathematics of quat: turning vectors, converting to and from angle and axis,
 * finding the turn between two directions, and blending. setBetween uses its vectors as given,
 * while fromRotationTo normalises copies first. Both fall back to a half turn through setAngleAxis
 * when the directions are opposite, where the cross product gives no axis.
 */
#include "core/utils/mad/quat.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace mad {

double quat::length() const { return std::sqrt(x * x + y * y + z * z + w * w); }

quat& quat::normalize(quat& out) {
    double len = length();
    return len == 0 ? *this : scale(1 / len, out);
}

vec3 quat::operator*(const vec3& v) const {
    vec3 u(x, y, z);
    vec3 c;
    u.cross(v, c);
    // For a quarter turn about z, w = z = 0.7071: (1, 0, 0) loses its first two terms and c * 2w
    // leaves (0, 1, 0).
    return v * (w * w - u.dot(u)) + u * (2 * u.dot(v)) + c * (2 * w);
}

quat& quat::setAngleAxis(double angle, double ax, double ay, double az) {
    double s = std::sin(angle / 2);
    return *this = quat(std::cos(angle / 2), ax * s, ay * s, az * s);
}

std::tuple<double, vec3> quat::getAngleAxis() {
    // Outside this range acos has no answer; the normalising changes the receiver itself.
    if (w > 1 || w < -1) {
        normalize();
    }
    double angle = 2 * std::acos(w);
    double s = std::sqrt(1 - w * w);
    vec3 axis(x, y, z);
    // Near a zero turn s almost vanishes, so the axis is left undivided.
    if (s >= 0.0001) {
        axis = axis / s;
    }
    return {angle, axis};
}

quat& quat::setBetween(const vec3& u, const vec3& v) {
    double d = u.dot(v);
    if (d > 0.99999) {
        return *this = quat(1, 0, 0, 0);
    }
    if (d < -0.99999) {
        vec3 axis;
        vec3::UNIT_X.cross(u, axis);
        // `u` lies along x, so that cross product has no usable length; y is then perpendicular
        // enough to give an axis.
        if (axis.length() < 0.00001) {
            vec3::UNIT_Y.cross(u, axis);
        }
        axis.normalize();
        return setAngleAxis(std::numbers::pi, axis);
    }
    vec3 c;
    u.cross(v, c);
    *this = quat(1 + d, c.x, c.y, c.z);
    // 1 + d and the cross product are in the ratio of the half angle's cosine and sine; at d = 0
    // the length is √2, and w becomes 0.7071.
    return normalize();
}

quat& quat::fromRotationTo(const vec3& a, const vec3& b) {
    vec3 na = a;
    vec3 nb = b;
    na.normalize();
    nb.normalize();
    double d = na.dot(nb);
    // Keeps `s` away from zero, as it divides the cross product below.
    if (d > -1 + M_EPSILON) {
        double s = std::sqrt(2 * (1 + d));
        vec3 c;
        na.cross(nb, c);
        return *this = quat(s / 2, c.x / s, c.y / s, c.z / s);
    }
    vec3 axis;
    vec3::UNIT_X.cross(na, axis);
    if (axis.length() < M_EPSILON) {
        vec3::UNIT_Y.cross(na, axis);
    }
    axis.normalize();
    return setAngleAxis(std::numbers::pi, axis);
}

quat& quat::slerp(quat& r, double t, quat& out) const {
    double dot = x * r.x + y * r.y + z * r.z + w * r.w;
    if (dot < 0) {
        r = -r;
        dot = -dot;
    }
    // sin(theta) nears zero here and would be a divisor below, so a straight blend stands in.
    if (1 - dot < 0.0001) {
        return lerp(r, t, out);
    }
    double theta = std::acos(dot);
    // At theta = 60 degrees and t = 0.5 both weights are 0.5 / 0.866 = 0.577.
    return out = (*this * std::sin((1 - t) * theta) + r * std::sin(t * theta)) * (1 / std::sin(theta));
}

std::string quat::toString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%f, %f, %f, %f)", w, x, y, z);
    return buf;
}

} // namespace mad
