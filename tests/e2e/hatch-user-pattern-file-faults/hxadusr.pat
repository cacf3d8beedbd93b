*MYPAT, one family of lines
0, 0,0, 0,1
45, 0,zz, 0,1
*BROKEN
1,2
