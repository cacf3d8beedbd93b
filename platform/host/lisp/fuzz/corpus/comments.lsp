;| block
comment |; (x) ; line
"\e\001\101"