#include "engine/audio/audio_listener.h"

#include "engine/engine.h"

namespace engine {

void AudioListener::OnEnable() { gameObject().engine().audio().ListenerOn(this); }
void AudioListener::OnDisable() { gameObject().engine().audio().ListenerOff(this); }

}  // namespace engine
