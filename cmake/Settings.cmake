# What a publisher sets. The defaults resolve to this machine, so nothing leaves it.

set(TOVARIS_API_HOST "api.tovaris.localhost" CACHE STRING "Host name of the API server")
set(TOVARIS_PUSH_HOST "push.tovaris.localhost" CACHE STRING "Host name of the push-registration server")
set(TOVARIS_WEB_HOST "www.tovaris.localhost" CACHE STRING "Host name of the web site")
set(TOVARIS_AD_CLICK_HOST "click.tovaris.localhost" CACHE STRING "Host name of the ad network's click tracker")
set(TOVARIS_ATTRIBUTION_KEY "TOVARIS0DEVELOPMENT0KEY000000000" CACHE STRING "Key of the attribution service")
set(TOVARIS_PUSH_ENVIRONMENT "development" CACHE STRING "Push environment on iOS: development or production")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
