/*
 * Passes the registration of the online screens on to RegisterLobbyScreens.
 */
#include "content/screens/online/OnlineScreens.h"

namespace fc::content {

void RegisterLobbyScreens();

void RegisterOnlineScreens() {
    RegisterLobbyScreens();
}

} // namespace fc::content
