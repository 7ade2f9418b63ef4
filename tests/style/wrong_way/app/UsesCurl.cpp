// Even app/ reaches the outside libraries only through platform/.
#include <curl/curl.h>
