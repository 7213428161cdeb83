/*
 * Sends two kinds of request to the store service, one for a review and one for an app update.
 * Each runs as a chain of two asynchronous steps: the first reply goes to a free function, which
 * starts the second step if the reply is Ok. No state is kept between the steps, so what the
 * second needs travels in the reply.
 */
#include "economy/shop/in_app_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/store_service.h"

namespace sf {
namespace {

void LaunchReview(const Reply<std::string>& ticket) {
  // A failed ticket is logged and ends the chain here, so ticket.value is read only when it is Ok.
  if (!ticket.Ok()) return Log::Warning("[IN-APP REVIEW] Request Error: {}!", ticket.error);
  AppStore().LaunchReview(ticket.value, [](const Reply<>& reply) {
    if (!reply.Ok()) Log::Warning("[IN-APP REVIEW] Launch Error: {}!", reply.error);
  });
}

void StartUpdate(const Reply<AppUpdateInfo>& reply) {
  if (!reply.Ok()) return Log::Error("[IN-APP UPDATE] Error: {}", reply.error);
  const AppUpdateInfo& info = reply.value;
  Log::Info("[IN-APP UPDATE] Update: {}", info.available);
  Log::Info("[IN-APP UPDATE] Status: {}", info.installStatus);
  Log::Info("[IN-APP UPDATE] Version: {}", info.versionCode);
  Log::Info("[IN-APP UPDATE] Priority: {}", info.priority);
  Log::Info("[IN-APP UPDATE] Download size: {}", info.bytesToDownload);
  // It is the store that decides whether there is anything to install.
  AppStore().StartImmediateUpdate(info, [](const Reply<>&) { Log::Info("[IN-APP UPDATE] Status: Done!"); });
}

}  // namespace

InAppManager* InAppManager::Instance() {
  // An existing instance is reused, and a node is added to the scene only when there is none.
  return Singleton::Instance() ? Singleton::Instance() : Scene().Add<InAppManager>();
}

void InAppManager::Review() {
  Log::Info("[IN-APP REVIEW]: Review");
  AppStore().RequestReview(LaunchReview);
}

void InAppManager::CheckAppUpdate() {
  Log::Info("[IN-APP UPDATE]: Checking...");
  AppStore().RequestUpdateInfo(StartUpdate);
}

}  // namespace sf
