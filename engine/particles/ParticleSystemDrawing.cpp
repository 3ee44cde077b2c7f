/*
 * Turns live particles into quads or meshes for the draw list, and gives their bounds. `SizeOf`
 * and `ColorOf` apply the changes over life at each call, so the stored birth values stay as they
 * are. `SpaceToWorld` brings places from simulation space into the world, while `ScaleFactor` does
 * the same for sizes.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

namespace {

float Factor(const Curve& curve, const Particle& particle) {
    // An infinite lifetime gives a share of 0, so the curve stays at its start.
    return curve.Keys().empty() ? 1 : curve.Evaluate(particle.Age / particle.Lifetime);
}

}  // namespace

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.Size * Factor(SizeOverLife, particle);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color color = particle.Tint * ColorOverLife.Evaluate(particle.Age / particle.Lifetime);
    return color.WithAlpha(color.a * Factor(Fade, particle));
}

Bounds ParticleSystem::GetBounds() const {
    if (_particles.empty()) return {GetNode().Position(), GetNode().Position()};
    Bounds places{_particles.front().Position, _particles.front().Position};
    float largest = 0;
    for (const Particle& particle : _particles) {
        places.Encapsulate(particle.Position);
        largest = std::max(largest, SizeOf(particle));
    }
    const Bounds world = TransformBounds(places, SpaceToWorld());
    // Positions are only centres, so the box grows by the largest size; the turned corner of a
    // plain square quad reaches about 0.71 of it.
    return {world.Min - largest * ScaleFactor(), world.Max + largest * ScaleFactor()};
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    if (Model) return DrawMeshes(list);

    const Quat view = list.GetCamera() ? list.GetCamera()->GetNode().Rotation() : Quat();
    const Vec3 sight = view * Forward;
    Vec3 planeRight = view * Right, planeUp = Facing == FacingType::Upright ? Up : view * Up;
    if (Facing == FacingType::Flat) {
        // Flat quads of a local system turn with the node's yaw; in world space they keep to the
        // world's axes.
        const Quat heading = Euler(0, Space == SpaceType::Local ? YawOf(GetNode().Forward()) : 0, 0);
        planeRight = heading * Right;
        planeUp = heading * Forward;
    }
    const Mat4 toWorld = SpaceToWorld();
    const float scale = ScaleFactor();
    const float aspect = Picture ? Picture->Size().y / Picture->Size().x : 1;
    const Rect uv = Picture ? Picture->UVs() : Rect{0, 0, 1, 1};

    // Room is taken for all particles at once, so the loop must write exactly four corners for
    // each.
    Vertex* corner = list.AddQuads(Style(Picture ? &Picture->GetTexture() : nullptr), ParticleCount()).data();
    for (const Particle& particle : _particles) {
        const Vec3 centre = toWorld * Vec4(particle.Position, 1);
        const float half = SizeOf(particle) * scale / 2;
        const float sine = std::sin(particle.Rotation * DegToRad), cosine = std::cos(particle.Rotation * DegToRad);
        Vec3 right = (planeRight * cosine - planeUp * sine) * half;
        Vec3 up = (planeUp * cosine + planeRight * sine) * (half * aspect);
        if (Facing == FacingType::Stretched) {
            Vec3 velocity = toWorld * Vec4(particle.Velocity, 0);
            // Only movement across the line of sight counts; a particle at rest or flying straight
            // at the camera keeps its plain quad.
            velocity -= sight * Dot(velocity, sight);
            if (const Vec3 along = Normalized(velocity); along != Vec3()) {
                right = Cross(along, sight) * half;
                // Half the stretch goes to each end: speed 10 with a `Stretch` of 0.05 makes it
                // 0.5 longer.
                up = along * (half * aspect) + velocity * (Stretch / 2);
            }
        }
        // The cosine narrows the quad to nothing at a quarter turn and mirrors it beyond; the seed
        // sets the phase.
        if (Flip != 0) right *= std::cos((particle.Age * Flip + particle.Seed) * 2 * Pi);

        const Color32 tint(ColorOf(particle));
        *corner++ = {centre - right - up, uv.Min(), tint};
        *corner++ = {centre - right + up, {uv.x, uv.Max().y}, tint};
        *corner++ = {centre + right + up, uv.Max(), tint};
        *corner++ = {centre + right - up, {uv.Max().x, uv.y}, tint};
    }
}

void ParticleSystem::DrawMeshes(DrawList& list) const {
    const Mat4 toWorld = SpaceToWorld();
    const float scale = ScaleFactor();
    for (const Particle& particle : _particles) {
        // The seed gives each mesh its own heading, even without `Flip`. The node's rotation does
        // not turn it.
        const Quat turn = Euler(particle.Rotation, (particle.Age * Flip + particle.Seed) * 360, 0);
        const Mat4 matrix = Compose(toWorld * Vec4(particle.Position, 1), turn, Vec3(SizeOf(particle) * scale));
        list.AddMesh(Style(), *Model, {&matrix, 1}, TransformBounds(Model->GetBounds(), matrix), {});
    }
}

}  // namespace engine
