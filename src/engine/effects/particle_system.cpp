/*
 * Throws particles with random values from the set ranges, moves and ages them each frame and
 * draws them as shrinking sprites. Play and Stop go through the systems inside the node, while
 * Emit, Update and Draw concern one system alone. Update drops the dead before it throws new ones,
 * so these find the room that was freed and start out unmoved.
 */
#include "engine/effects/particle_system.h"

#include <cmath>

#include "engine/graphics/painter.h"
#include "engine/loading/registration.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace engine {
namespace {

const Registration<ParticleSystem> kRegistration("ParticleSystem", {{"Play", &ParticleSystem::Play},
                                                                    {"Stop", &ParticleSystem::Stop}});

// The limit for one system; Emit leaves out what goes beyond it.
constexpr size_t kMostParticles = 400;

float Within(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) {
    system->emitting = system->rate > 0 && system->IsActive();
    system->elapsed = 0;
    system->Emit(system->burst);
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>())
    system->emitting = false;
}

void ParticleSystem::Emit(int count) {
  if (count <= 0 || !IsActive()) return;
  // Used at birth only: a particle keeps its own way over the canvas when the node moves on.
  const Transform transform = GetNode().WorldTransform();
  const Vec2 area = GetNode().Size();
  for (int i = 0; i < count && particles.size() < kMostParticles; ++i) {
    particles.push_back({.position = transform.Apply({Within({0, area.x}), Within({0, area.y})}),
                         .velocity = Rotated({Within(speed), 0}, Within(direction)),
                         .age = 0,
                         .life = Within(life),
                         .size = Within(sizes),
                         .angle = spin > 0 ? Within({0, 360}) : 0,
                         .spin = Within({-spin, *spin}),
                         .color = colors->at(Random::Cosmetic().Range(0, static_cast<int>(colors->size())))});
  }
}

void ParticleSystem::OnEnable() {
  if (autoplay) Play();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float delta = Time::Delta();
  // The loss depends on the time and not on the number of frames: an inertia of 0.25 keeps 0.5
  // over each half second.
  const float kept = std::pow(*inertia, delta);
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = particle.velocity * kept + Vec2(0, gravity * delta);
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) {
    float whole = 0;
    // The fraction carries over: at 20 a second and 0.016 seconds a frame, 0.32 is added each
    // time, so from 0 the fourth frame throws one and keeps 0.28.
    owed = std::modf(owed + rate * delta, &whole);
    Emit(static_cast<int>(whole));
    elapsed += delta;
    emitting = duration <= 0 || elapsed < duration;
  }
  // Also reached in the frame that removes the last particle, which has to vanish from the
  // picture.
  Node::NoteChange();
}

void ParticleSystem::Draw(Painter& painter) const {
  for (const Particle& particle : particles) {
    const float size = particle.size * (1 - shrink->Evaluate(particle.age / particle.life));
    painter.DrawSprite(sprite, particle.position, Vec2(size), sizes->y, particle.angle, particle.color);
  }
}

}  // namespace engine
