#pragma once

class LinkHandlers;

// Enters the click action of every link type whose target exists.
void enterChatLinkActions(LinkHandlers& links);
