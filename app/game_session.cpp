#include "app/game_session.h"

#include "app/daily_submission.h"
#include "app/http_thread_client.h"
#include "app/leaderboard_reading.h"
#include "platform/engine/snapshot_moment.h"
#include "scenes/build_list.h"

namespace ot {

GameSession::Result GameSession::create(const Options& options, Log::Sink sink) {
  if (!options.savePath && options.headless)
    return {std::unique_ptr<GameSession>(new GameSession(options, SaveStore::openInMemory(), std::move(sink))), ""};
  // A damaged file set aside is named by the game's clock, as its snapshots are.
  OpenResult opened = SaveStore::openFile(options.savePath.value_or(SaveStore::defaultPath()), SaveStore::kSyncInterval,
                                          snapshotTimeOf(options.clock.value_or(LocalClock::systemNow())));
  if (!opened.store) return {nullptr, opened.message};
  auto session = std::unique_ptr<GameSession>(new GameSession(options, std::move(opened.store), std::move(sink)));
  if (opened.status == OpenResult::Status::Recovered) session->engine().log().error(opened.message);
  return {std::move(session), ""};
}

GameSession::GameSession(const Options& options, std::unique_ptr<SaveStore> store, Log::Sink sink)
    : options_(options), store_(std::move(store)) {
  EngineConfig config;
  config.store = store_.get();
  config.clockStart = options.clock.value_or(LocalClock::systemNow());
  config.culture = options.culture;
  config.seed = options.seed;
  config.headless = options.headless;
  engine_ = std::make_unique<Engine>(config);
  engine_->log().setSink(std::move(sink));
  // Headless runs never start a browser; the window app replaces this with one that does.
  Engine& engine = *engine_;
  engine_->application().setUrlOpener([&engine](const std::string& url) { engine.log().info("open URL " + url); });
  // Headless runs see no ad unless a script asks for fill; the window fills from the start.
  network_ =
      &SimulatedAdNetwork::install(engine, {options.adsFill || !options.headless, options.headless,
                                            options.headless ? 0.0 : SimulatedAdNetwork::kPlayerInterstitialCap});
  if (!options.leaderboard.empty())
    setLeaderboard(std::make_unique<HttpThreadClient>(engine_->mainThread(), options.leaderboard));
  engine_->scenes().setBuildList(gameBuildList());
  store_->setReporter([&engine](StoreNotice notice, const std::string& line) {
    notice == StoreNotice::Error ? engine.log().error(line) : engine.log().info(line);
  });
  store_->setClock([&engine] { return snapshotTimeOf(engine.clock().now()); });
  engine_->scenes().loadScene(0);
  engine_->scenes().applyPendingLoad();
}

void GameSession::setLeaderboard(std::unique_ptr<HttpClient> client) {
  Application& application = engine_->application();
  application.setLeaderboard(client.get());
  application.setDailySubmitter(client ? makeDailySubmitter(*store_, *client) : DailySubmitter{});
  boardReader_ = client ? std::make_unique<HttpLeaderboardReader>(*store_, *client) : nullptr;
  application.setLeaderboardReader(boardReader_.get());
  leaderboard_ = std::move(client);
}

// The scenes go first, since they may still write keys; the store reports any loss while
// the log can still print it.
GameSession::~GameSession() {
  engine_->scenes().unloadAll();
  engine_->application().setLeaderboard(nullptr);
  engine_->application().setDailySubmitter({});
  engine_->application().setLeaderboardReader(nullptr);
  boardReader_.reset();
  leaderboard_.reset();
  store_->close();
  store_->setReporter({});
  store_->setClock(systemLocalNow);
  engine_.reset();
}

}  // namespace ot
