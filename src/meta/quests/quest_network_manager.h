#pragma once

#include <map>
#include <string>

#include "engine/scene/ref.h"
#include "meta/quests/quest.h"

namespace Networking {
class NetworkRequestData;
}

/// Batches the quests' saves: each quest's latest state goes out at most once every three seconds.
class QuestNetworkManager final : public engine::Object {
 public:
  struct QuestData {
    std::string id;
    int currentAmount = 0;
    int curRange = 0;
    bool claimed = false;
    bool fresh = false;
    Quest::QuestTypes type = Quest::QuestTypes::daily;
  };
  static constexpr float INTERVAL = 3;

  /// Queues the quest's state, over any that it had queued.
  void Add(const Quest& quest, bool fresh);
  /// Counts the frame's time down while something is queued, and sends when it runs out.
  void Tick(float deltaSeconds);
  /// Sends a daily and a weekly body, even an empty one, and empties the queue.
  void Send();
  /// Forgets the queued records of one list, whose new window has begun.
  void Drop(Quest::QuestTypes type);
  /// Forgets everything queued, which belongs to an account that is no longer signed in.
  void Clear() { _quests.clear(); }
  bool IsEmpty() const { return _quests.empty(); }

  /// A quest's saved record.
  static Networking::NetworkRequestData GetNetworkRequestData(int currentAmount, int curRange, bool claimed,
                                                              bool fresh);

 private:
  float _interval = INTERVAL;
  std::map<std::string, QuestData> _quests;
};
