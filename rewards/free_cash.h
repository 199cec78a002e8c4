#pragma once
#include "platform/engine/component.h"

namespace ot {

class Widget;

// The free-cash fold-out: its button turns the arrow and brings the three offer sprites in
// (fade and slide), or sends them back. The open state is FreeCash.check, shared by every
// fold-out and closed again whenever one starts.
class FreeCash : public Component {
 public:
  std::string_view className() const override { return "FreeCash"; }
  void inspect(Inspector& in) override;
  void start() override;

  Widget* arrow = nullptr;
  Widget* freeGift = nullptr;
  Widget* staticAD = nullptr;
  Widget* videoAD = nullptr;

  static bool& check();

  void FreeCashButton();
};

}  // namespace ot
