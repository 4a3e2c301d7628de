#pragma once

// What the login flow asks of the role screens while they are open; the screens implement it.
class LoginSelectRoleScreen {
public:
    virtual ~LoginSelectRoleScreen() = default;
    // A new role list arrived while the screen is open.
    virtual void setData() = 0;
};

class LoginCreateRoleScreen {
public:
    virtual ~LoginCreateRoleScreen() = default;
    // The name asked about is free.
    virtual void checkNameSuccess() = 0;
};
