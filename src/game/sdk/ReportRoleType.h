#pragma once

// The moments at which the role is reported to the account SDK; the value travels as the
// report's type.
enum class ReportRoleType : int {
    SERVER_PAGE = 1,
    ROLE_CREATE_PAGE = 2,
    ROLE_CREATE_SUCCESS = 3,
    ENTER_GAME = 4,
    ROLE_UPGRADE = 5,
    EXIT_GAME = 6,
};
