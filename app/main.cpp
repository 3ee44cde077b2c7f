#include "app/RegisterTypes.h"

int main() {
    app::RegisterTypes();
}
