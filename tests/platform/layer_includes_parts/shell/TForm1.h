#pragma once
// The class gathers each slice's members' section.
#include "mail/Form1Section.h"
#include "workbooks/Classeurs.h"
