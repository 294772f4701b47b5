#pragma once

#include "online/connect_services.h"
#include "online/local_push.h"
#include "online/save_transfer.h"
#include "online/server_client.h"

/// The game manager's share in this folder.
class OnlineFacets : public ServerClient, public SaveTransfer, public ConnectServices {
public:
    std::unique_ptr<LocalPush> localPushMag = std::make_unique<LocalPush>();
};
