// Which implementation serves each interface. A port to a platform with real services changes only this file.

#include "engine/core/engine.h"
#include "services/local/local_adverts.h"
#include "services/local/local_analytics.h"
#include "services/local/local_backend.h"
#include "services/local/local_notifications.h"
#include "services/local/local_social.h"
#include "services/local/local_store.h"

namespace sf {

AdvertService& Adverts() { return Service<LocalAdverts>(); }
AnalyticsService& Analytics() { return Service<LocalAnalytics>(); }
BackendService& Backend() { return Service<LocalBackend>(); }
NotificationService& Notifications() { return Service<LocalNotifications>(); }
SocialService& Social() { return Service<LocalSocial>(); }
StoreService& AppStore() { return Service<LocalStore>(); }

}  // namespace sf
