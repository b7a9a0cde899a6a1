# Every setting of the build is a cache variable; the defaults point at the local demo service so that a
# fresh build runs, and a release build passes the real values with -D. None of them is a real secret.
set(QUORVIA_DEMO_ORIGIN "http://127.0.0.1:8787" CACHE STRING "Origin of the local demo service")

set(QUORVIA_API_BASE_URL "${QUORVIA_DEMO_ORIGIN}/api" CACHE STRING "Base URL of the web service (path ends in /api)")
set(QUORVIA_MEDIA_BASE_URL "${QUORVIA_DEMO_ORIGIN}/media" CACHE STRING "Base URL of the media storage")
set(QUORVIA_SITE_BASE_URL "${QUORVIA_DEMO_ORIGIN}" CACHE STRING "Base URL of the service's web site")
set(QUORVIA_IP_ECHO_URL "${QUORVIA_DEMO_ORIGIN}/ip" CACHE STRING "Address of the public IP-echo service")
set(QUORVIA_DEVICE_TOKEN "DEMODEVICETOKEN" CACHE STRING "Fixed device token sent by desktops (15 capital letters and digits)")
# Empty: the introduction on the media storage, whatever QUORVIA_MEDIA_BASE_URL a build sets.
set(QUORVIA_INTRO_VIDEO_URL "" CACHE STRING
    "Introduction video of the demo page (empty: QUORVIA_MEDIA_BASE_URL/lectures/videos/00_Introduction_To_Quorvia-1.mp4)")
# A build folder configured when the default was a fixed address on the demo service follows the media
# storage too.
if(QUORVIA_INTRO_VIDEO_URL STREQUAL "${QUORVIA_DEMO_ORIGIN}/media/videos/intro.mp4")
    set_property(CACHE QUORVIA_INTRO_VIDEO_URL PROPERTY VALUE "")
endif()

set(QUORVIA_FIREBASE_API_KEY "demo-firebase-api-key" CACHE STRING "Firebase option: API key")
set(QUORVIA_FIREBASE_APP_ID "demo-firebase-app-id" CACHE STRING "Firebase option: app id")
set(QUORVIA_FIREBASE_SENDER_ID "000000000000" CACHE STRING "Firebase option: messaging sender id")
set(QUORVIA_FIREBASE_PROJECT_ID "quorvia-demo" CACHE STRING "Firebase option: project id")

set(QUORVIA_GOOGLE_CLIENT_ID "demo-client-id" CACHE STRING "Google OAuth client id of the desktop sign-in")
set(QUORVIA_GOOGLE_CLIENT_SECRET "demo-client-secret" CACHE STRING "Google OAuth client secret of the desktop sign-in")
set(QUORVIA_GOOGLE_AUTH_URL "${QUORVIA_DEMO_ORIGIN}/oauth/authorize" CACHE STRING "Google OAuth authorization endpoint")
set(QUORVIA_GOOGLE_TOKEN_URL "${QUORVIA_DEMO_ORIGIN}/oauth/token" CACHE STRING "Google OAuth token endpoint")
set(QUORVIA_GOOGLE_USERINFO_URL "${QUORVIA_DEMO_ORIGIN}/oauth/userinfo" CACHE STRING "Google userinfo endpoint")

set(QUORVIA_SUPPORT_ADDRESS "12 Demo Street, Demo City 400001" CACHE STRING "Support: postal address")
set(QUORVIA_SUPPORT_EMAIL "support@example.com" CACHE STRING "Support: e-mail address")
set(QUORVIA_SUPPORT_PHONE_DISPLAY "+91 00000 00000" CACHE STRING "Support: telephone number as shown")
set(QUORVIA_SUPPORT_PHONE_DIAL "+910000000000" CACHE STRING "Support: telephone number for dialling and the chat link")
set(QUORVIA_SUPPORT_FACEBOOK_ID "quorvia.demo" CACHE STRING "Support: Facebook page id")
set(QUORVIA_SUPPORT_YOUTUBE_ID "quorvia-demo" CACHE STRING "Support: YouTube channel id")
set(QUORVIA_SUPPORT_INSTAGRAM "quorvia.demo" CACHE STRING "Support: Instagram account name")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
