;; Hatch patterns, drawing units of an inch
;; Each pattern: a header line *NAME, description, then one line per
;; family of parallel lines: angle, x-origin, y-origin, delta-x, delta-y,
;; then dash lengths (negative: a gap, 0: a dot).
;;
*SOLID, Solid fill
45, 0,0, 0,.125
*ANSI31, ANSI iron, brick, stone masonry
45, 0, 0, 0, 0.125
*ANSI32, ANSI steel
45, 0, 0, 0, 0.375
45, 0.1767767, 0, 0, 0.375
*ANSI33, ANSI bronze, brass, copper
45, 0, 0, 0, 0.25
45, 0.1767767, 0, 0, 0.25, 0.125, -0.0625
*ANSI34, ANSI plastic, rubber
45, 0, 0, 0, 0.75
45, 0.1767767, 0, 0, 0.75
45, 0.3535534, 0, 0, 0.75
45, 0.5303301, 0, 0, 0.75
*ANSI35, ANSI fire brick, refractory material
45, 0, 0, 0, 0.25
45, 0.1767767, 0, 0, 0.25, 0.3125, -0.0625, 0, -0.0625
*ANSI36, ANSI marble, slate, glass
45, 0, 0, 0.21875, 0.125, 0.3125, -0.0625, 0, -0.0625
*ANSI37, ANSI lead, zinc, magnesium, sound/heat/electric insulation
45, 0, 0, 0, 0.125
135, 0, 0, 0, 0.125
*ANSI38, ANSI aluminum
45, 0, 0, 0, 0.125
135, 0, 0, 0.25, 0.125, 0.3125, -0.1875
*ANGLE, Angle steel
0, 0, 0, 0, 0.275, 0.2, -0.075
90, 0, 0, 0, 0.275, 0.2, -0.075
*BRICK, Brick or masonry-type surface
0, 0, 0, 0, 0.25
90, 0, 0, 0.25, 0.25, 0.25, -0.25
*CROSS, A series of crosses
0, 0, 0, 0.25, 0.25, 0.125, -0.375
90, 0.0625, -0.0625, 0.25, 0.25, 0.125, -0.375
*DASH, Dashed lines
0, 0, 0, 0.125, 0.125, 0.125, -0.125
*DOTS, A series of dots
0, 0, 0, 0.03125, 0.0625, 0, -0.0625
*EARTH, Earth or ground (subterranean)
0, 0, 0, 0.25, 0.25, 0.25, -0.25
0, 0, 0.09375, 0.25, 0.25, 0.25, -0.25
0, 0, 0.1875, 0.25, 0.25, 0.25, -0.25
90, 0.03125, 0.21875, 0.25, 0.25, 0.25, -0.25
90, 0.125, 0.21875, 0.25, 0.25, 0.25, -0.25
90, 0.21875, 0.21875, 0.25, 0.25, 0.25, -0.25
*GRATE, Grated area
0, 0, 0, 0, 0.03125
90, 0, 0, 0, 0.125
*LINE, Parallel horizontal lines
0, 0, 0, 0, 0.125
*NET, Horizontal / vertical grid
0, 0, 0, 0, 0.125
90, 0, 0, 0, 0.125
*NET3, Network pattern 0-60-120
0, 0, 0, 0, 0.125
60, 0, 0, 0, 0.125
120, 0, 0, 0, 0.125
*SQUARE, Small aligned squares
0, 0, 0, 0, 0.125, 0.125, -0.125
90, 0, 0, 0, 0.125, 0.125, -0.125
*ZIGZAG, Staircase effect
0, 0, 0, 0.125, 0.125, 0.125, -0.125
90, 0.125, 0, 0.125, 0.125, 0.125, -0.125
*AR-B816, 8x16 block elevation stretcher bond
0, 0, 0, 0, 8
90, 0, 0, 8, 8, 8, -8
*AR-BRSTD, Standard brick elevation
0, 0, 0, 0, 2.667
90, 0, 0, 2.667, 4, 2.667, -2.667
*ISO02W100, dashed line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024
*ISO03W100, dashed space line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.70866142
*ISO04W100, long dashed dotted line
0, 0, 0, 0, 0.19685039, 0.94488189, -0.11811024, 0.01968504, -0.11811024
*ISO05W100, long dashed double dotted line
0, 0, 0, 0, 0.19685039, 0.94488189, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024
*ISO06W100, long dashed triple dotted line
0, 0, 0, 0, 0.19685039, 0.94488189, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024
*ISO07W100, dotted line
0, 0, 0, 0, 0.19685039, 0.01968504, -0.11811024
*ISO08W100, long dashed short dashed line
0, 0, 0, 0, 0.19685039, 0.94488189, -0.11811024, 0.23622047, -0.11811024
*ISO09W100, long dashed double short dashed line
0, 0, 0, 0, 0.19685039, 0.94488189, -0.11811024, 0.23622047, -0.11811024, 0.23622047, -0.11811024
*ISO10W100, dashed dotted line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024, 0.01968504, -0.11811024
*ISO11W100, double dashed dotted line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024, 0.47244094, -0.11811024, 0.01968504, -0.11811024
*ISO12W100, dashed double dotted line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024
*ISO13W100, double dashed double dotted line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024, 0.47244094, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024
*ISO14W100, dashed triple dotted line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024
*ISO15W100, double dashed triple dotted line
0, 0, 0, 0, 0.19685039, 0.47244094, -0.11811024, 0.47244094, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024, 0.01968504, -0.11811024
