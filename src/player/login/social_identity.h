#pragma once

/// Logs who is signed in to the social network, if anyone is, and saves that user's id in the account's
/// settings.
void RecordSocialIdentity();
