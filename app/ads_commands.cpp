/*
 * Adds the `ads` and `consent` console commands, which steer the simulated ad network, and ties
 * that network's clock to the game's frames. A command arrives as tokens with the subcommand or
 * status at index 0, from which adsCommand and consentCommand choose what to do. Arguments are
 * checked before a setting changes, and the returned string is empty on success or else says what
 * was wrong. The registered callbacks hold references to the session's network and engine, so both
 * must outlive them.
 */
#include "app/ads_commands.h"

#include "app/console/console.h"
#include "app/console/number_args.h"
#include "app/game_session.h"

namespace ot {

namespace {

// `on` is written only when the word is accepted; after false it keeps the caller's value.
bool parseSwitch(const std::string& word, bool& on) {
  if (word != "on" && word != "off") return false;
  on = word == "on";
  return true;
}

// "on|off [FORMAT]", for fill and open-fail.
std::string formatSwitch(const std::vector<Token>& a, void (SimulatedAdNetwork::*set)(std::optional<AdFormat>, bool),
                         SimulatedAdNetwork& network) {
  bool on = false;
  // The size test comes first because a[1] may not exist. The usage text takes its name from a[0],
  // since fill and open-fail share this function.
  if (a.size() < 2 || !parseSwitch(a[1].text, on)) return "use ads " + a[0].text + " on|off [FORMAT]";
  // Left empty when no format is typed, which stands for all of them: "ads fill off" passes no
  // format and false, while "ads fill off banner" passes only the banner format.
  std::optional<AdFormat> format;
  if (a.size() == 3 && !(format = formatNamed(a[2].text))) return "unknown ad format " + a[2].text;
  (network.*set)(format, on);
  return "";
}

std::string latency(const std::vector<Token>& a, SimulatedAdNetwork& network) {
  if (a.size() != 2) return "use ads latency SECONDS";
  double seconds = 0;
  // An empty reason means the number was accepted. Otherwise the reason goes back to the console
  // and the network keeps its old latency.
  if (std::string why = NumberArgs::seconds(a[1].text, seconds); !why.empty()) return why;
  network.setLatency(seconds);
  return "";
}

std::string cap(const std::vector<Token>& a, SimulatedAdNetwork& network) {
  if (a.size() != 2) return "use ads cap SECONDS";
  double seconds = 0;
  if (std::string why = NumberArgs::seconds(a[1].text, seconds); !why.empty()) return why;
  network.setInterstitialCap(seconds);
  return "";
}

std::string nativeFail(const std::vector<Token>& a, SimulatedAdNetwork& network) {
  bool on = false;
  // Unlike FORMAT, PART is required: there is no form that switches all parts at once.
  if (a.size() != 3 || !parseSwitch(a[1].text, on)) return "use ads native-fail on|off PART";
  std::optional<NativePart> part = nativePartNamed(a[2].text);
  if (!part) return "unknown native ad part " + a[2].text;
  network.setNativeRegistrationFails(*part, on);
  return "";
}

std::string adsCommand(const std::vector<Token>& a, SimulatedAdNetwork& network) {
  const std::string& what = a[0].text;
  if (what == "fill") return formatSwitch(a, &SimulatedAdNetwork::setFill, network);
  if (what == "open-fail") return formatSwitch(a, &SimulatedAdNetwork::setOpenFail, network);
  if (what == "latency") return latency(a, network);
  if (what == "cap") return cap(a, network);
  if (what == "native-fail") return nativeFail(a, network);
  // With a word too many, as in "ads watch now", the size is 2, so the line falls through to the
  // usage text at the end.
  if ((what == "watch" || what == "skip") && a.size() == 1) {
    network.setWatchRewarded(what == "watch");
    return "";
  }
  // closeShownAd reports whether there was an ad to close; false becomes the error message.
  if (what == "close" && a.size() == 1) return network.closeShownAd() ? "" : "no ad is on screen";
  return "use ads fill|open-fail on|off [FORMAT], ads latency SECONDS, ads cap SECONDS, ads watch|skip, ads close, "
         "ads native-fail on|off PART";
}

std::string consentCommand(const std::vector<Token>& a, SimulatedAdNetwork& network) {
  // "dismiss" is tested before the status names, because it acts on the form on screen instead of
  // setting an answer.
  if (a[0].text == "dismiss") return network.dismissConsentForm() ? "" : "no consent form is on screen";
  std::optional<ConsentAnswer> answer = consentAnswerNamed(a[0].text);
  if (!answer) return "unknown consent status " + a[0].text;
  network.setConsentAnswer(*answer);
  return "";
}

}  // namespace

void addAdsCommands(Console& console) {
  SimulatedAdNetwork& network = console.session().network();
  Engine& engine = console.session().engine();
  // Between two frames the network delivers what the frame's clock made due, so every
  // headless run sees its answers in the same frames.
  console.setAfterFrame([&network, &engine] {
    // The clock has to move before settle, so that settle delivers what came due in the frame just
    // finished. Unscaled time goes on while the game's time is held still, so answers keep coming
    // during a pause.
    network.advanceClock(engine.time().unscaledTime());
    network.settle();
  });
  // Asked afresh at each call: a full-screen ad or the consent form alone is enough to count as
  // covering the screen.
  console.setScreenCoveredCheck([&network] { return network.adShowing() || network.consentFormShowing(); });
  console.addCommand(
      {"ads",
       {{"fill on|off [FORMAT]",
         "the network fills (or refuses) requests; FORMAT one of rewarded, rewarded-interstitial, "
         "interstitial, app-open, native, banner; none = all"},
        {"latency SECONDS", "load answer delay (default 0.5), counted on the game's unscaled clock"},
        {"open-fail on|off [FORMAT]", "shown ads fail to open"},
        {"cap SECONDS",
         "the network fills at most one interstitial per SECONDS of play and answers no fill inside that (0: no "
         "cap, the headless default)"},
        {"watch", "rewarded ads shown from now on run to the end of their countdown and pay (default)"},
        {"skip", "rewarded ads shown from now on close themselves 1 s after they open, without paying"},
        {"close", "close the full-screen ad on screen as its close button would; fails when no ad is on screen"},
        {"native-fail on|off PART",
         "the native ad refuses the registration of PART (icon, adchoices, headline, cta, advertiser)"}},
       {1, 3},
       [&network](const std::vector<Token>& a) { return adsCommand(a, network); }});
  // Registered for exactly one argument, which is why consentCommand reads a[0] without checking
  // the size.
  console.addCommand({"consent",
                      {{"STATUS", "the consent SDK's answers: required, obtained, not-required, error"},
                       {"dismiss", "dismiss the consent form on screen"}},
                      {1, 1},
                      [&network](const std::vector<Token>& a) { return consentCommand(a, network); }});
}

}  // namespace ot
