#pragma once
// The particle fireworks over the map. Lives as long as the scene controller.
class TParticleSystem {};

// Present while the scene controller exists.
inline TParticleSystem* wb_ParticleSystem = nullptr;
