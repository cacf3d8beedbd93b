;; Hatch patterns, drawing units of a millimetre
;; Each pattern: a header line *NAME, description, then one line per
;; family of parallel lines: angle, x-origin, y-origin, delta-x, delta-y,
;; then dash lengths (negative: a gap, 0: a dot).
;;
*SOLID, Solid fill
45, 0,0, 0,.125
*ANSI31, ANSI iron, brick, stone masonry
45, 0, 0, 0, 3.175
*ANSI32, ANSI steel
45, 0, 0, 0, 9.525
45, 4.49012818, 0, 0, 9.525
*ANSI33, ANSI bronze, brass, copper
45, 0, 0, 0, 6.35
45, 4.49012818, 0, 0, 6.35, 3.175, -1.5875
*ANSI34, ANSI plastic, rubber
45, 0, 0, 0, 19.05
45, 4.49012818, 0, 0, 19.05
45, 8.98025636, 0, 0, 19.05
45, 13.47038454, 0, 0, 19.05
*ANSI35, ANSI fire brick, refractory material
45, 0, 0, 0, 6.35
45, 4.49012818, 0, 0, 6.35, 7.9375, -1.5875, 0, -1.5875
*ANSI36, ANSI marble, slate, glass
45, 0, 0, 5.55625, 3.175, 7.9375, -1.5875, 0, -1.5875
*ANSI37, ANSI lead, zinc, magnesium, sound/heat/electric insulation
45, 0, 0, 0, 3.175
135, 0, 0, 0, 3.175
*ANSI38, ANSI aluminum
45, 0, 0, 0, 3.175
135, 0, 0, 6.35, 3.175, 7.9375, -4.7625
*ANGLE, Angle steel
0, 0, 0, 0, 6.985, 5.08, -1.905
90, 0, 0, 0, 6.985, 5.08, -1.905
*BRICK, Brick or masonry-type surface
0, 0, 0, 0, 6.35
90, 0, 0, 6.35, 6.35, 6.35, -6.35
*CROSS, A series of crosses
0, 0, 0, 6.35, 6.35, 3.175, -9.525
90, 1.5875, -1.5875, 6.35, 6.35, 3.175, -9.525
*DASH, Dashed lines
0, 0, 0, 3.175, 3.175, 3.175, -3.175
*DOTS, A series of dots
0, 0, 0, 0.79375, 1.5875, 0, -1.5875
*EARTH, Earth or ground (subterranean)
0, 0, 0, 6.35, 6.35, 6.35, -6.35
0, 0, 2.38125, 6.35, 6.35, 6.35, -6.35
0, 0, 4.7625, 6.35, 6.35, 6.35, -6.35
90, 0.79375, 5.55625, 6.35, 6.35, 6.35, -6.35
90, 3.175, 5.55625, 6.35, 6.35, 6.35, -6.35
90, 5.55625, 5.55625, 6.35, 6.35, 6.35, -6.35
*GRATE, Grated area
0, 0, 0, 0, 0.79375
90, 0, 0, 0, 3.175
*LINE, Parallel horizontal lines
0, 0, 0, 0, 3.175
*NET, Horizontal / vertical grid
0, 0, 0, 0, 3.175
90, 0, 0, 0, 3.175
*NET3, Network pattern 0-60-120
0, 0, 0, 0, 3.175
60, 0, 0, 0, 3.175
120, 0, 0, 0, 3.175
*SQUARE, Small aligned squares
0, 0, 0, 0, 3.175, 3.175, -3.175
90, 0, 0, 0, 3.175, 3.175, -3.175
*ZIGZAG, Staircase effect
0, 0, 0, 3.175, 3.175, 3.175, -3.175
90, 3.175, 0, 3.175, 3.175, 3.175, -3.175
*AR-B816, 8x16 block elevation stretcher bond
0, 0, 0, 0, 203.2
90, 0, 0, 203.2, 203.2, 203.2, -203.2
*AR-BRSTD, Standard brick elevation
0, 0, 0, 0, 67.7418
90, 0, 0, 67.7418, 101.6, 67.7418, -67.7418
*ISO02W100, dashed line
0, 0, 0, 0, 5, 12, -3
*ISO03W100, dashed space line
0, 0, 0, 0, 5, 12, -18
*ISO04W100, long dashed dotted line
0, 0, 0, 0, 5, 24, -3, 0.5, -3
*ISO05W100, long dashed double dotted line
0, 0, 0, 0, 5, 24, -3, 0.5, -3, 0.5, -3
*ISO06W100, long dashed triple dotted line
0, 0, 0, 0, 5, 24, -3, 0.5, -3, 0.5, -3, 0.5, -3
*ISO07W100, dotted line
0, 0, 0, 0, 5, 0.5, -3
*ISO08W100, long dashed short dashed line
0, 0, 0, 0, 5, 24, -3, 6, -3
*ISO09W100, long dashed double short dashed line
0, 0, 0, 0, 5, 24, -3, 6, -3, 6, -3
*ISO10W100, dashed dotted line
0, 0, 0, 0, 5, 12, -3, 0.5, -3
*ISO11W100, double dashed dotted line
0, 0, 0, 0, 5, 12, -3, 12, -3, 0.5, -3
*ISO12W100, dashed double dotted line
0, 0, 0, 0, 5, 12, -3, 0.5, -3, 0.5, -3
*ISO13W100, double dashed double dotted line
0, 0, 0, 0, 5, 12, -3, 12, -3, 0.5, -3, 0.5, -3
*ISO14W100, dashed triple dotted line
0, 0, 0, 0, 5, 12, -3, 0.5, -3, 0.5, -3, 0.5, -3
*ISO15W100, double dashed triple dotted line
0, 0, 0, 0, 5, 12, -3, 12, -3, 0.5, -3, 0.5, -3, 0.5, -3
