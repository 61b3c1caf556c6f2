/*
 * Creates the microphone button, the voice client and the controller that joins them, and puts the
 * controller on the driver's object. The options are completed before they move into the client,
 * and the driver receives the controller once its button and network are set.
 */
#include "app/match_voice.h"

#include "app/runtime.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread_queue.h"
#include "match/engine/gameplay_manager.h"
#include "match/interaction/voice_button.h"
#include "match/interaction/voice_chat_controller.h"
#include "match/interaction/voice_views.h"
#include "platform/voice/enet_voice_client.h"

namespace brimble {

void AddMatchVoice(eng::GameObject& canvas, const eng::ui::GalleryStyle& style, AppRuntime& runtime,
                   GameplayManager& driver) {
  VoiceButton* button = BuildVoiceButton(canvas, style);
  button->device = &runtime.device();

  platform::voice::EnetVoiceOptions options;
  // The weak reference does not keep the engine's queue alive; an action posted after the queue
  // has gone is dropped.
  std::weak_ptr<eng::MainThreadQueue> queue = driver.engine().mainThreadShared();
  options.post = [queue](std::function<void()> action) {
    if (auto q = queue.lock()) q->Post(std::move(action));
  };
  // On a headless run openAudio keeps its default, so the SDL opener is not handed over.
  if (!runtime.headless()) options.openAudio = platform::voice::OpenSdlVoiceAudio;

  auto* voice = driver.gameObject().AddComponent<VoiceChatController>();
  voice->voiceButton = button;
  voice->voiceNetwork = std::make_unique<platform::voice::EnetVoiceClient>(std::move(options));
  driver.voiceChat = voice;
}

}  // namespace brimble
