/*
 * Maps each status to a string literal, so the returned pointer stays valid for the whole run; a
 * value outside the enum falls through the switch and reads as "InternalError".
 */
#include "platform/clients/GameServicesClient.h"

namespace platform {

const char* GameServicesClient::statusName(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success:
        return "Success";
    case SavedGameStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameStatus::InternalError:
        return "InternalError";
    case SavedGameStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameStatus::BadInputError:
        return "BadInputError";
    }
    return "InternalError";
}

} // namespace platform
