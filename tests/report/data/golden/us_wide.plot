    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            1.0000000E+02  1.2367920E+11                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  8.2452800E+08  8.2452800E+07  1.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  1.6490560E+09  8.2452800E+07  2.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  2.4735840E+09  8.2452800E+07  3.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  3.2981120E+09  8.2452800E+07  4.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  4.1226400E+09  8.2452800E+07  5.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  4.9471680E+09  8.2452800E+07  6.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  5.7716960E+09  8.2452800E+07  7.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  6.5962240E+09  8.2452800E+07  8.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  7.4207520E+09  8.2452800E+07  9.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  8.2452800E+09  8.2452800E+07  1.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  9.0698080E+09  8.2452800E+07  1.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  9.8943360E+09  8.2452800E+07  1.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  1.0718864E+10  8.2452800E+07  1.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  1.1543392E+10  8.2452800E+07  1.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  1.2367920E+10  8.2452800E+07  1.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  1.3192448E+10  8.2452800E+07  1.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  1.4016976E+10  8.2452800E+07  1.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  1.4841504E+10  8.2452800E+07  1.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  1.5666032E+10  8.2452800E+07  1.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  1.6490560E+10  8.2452800E+07  2.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  1.7315088E+10  8.2452800E+07  2.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  1.8139616E+10  8.2452800E+07  2.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  1.8964144E+10  8.2452800E+07  2.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  1.9788672E+10  8.2452800E+07  2.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.0613200E+10  8.2452800E+07  2.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.1437728E+10  8.2452800E+07  2.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.2262256E+10  8.2452800E+07  2.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.3086784E+10  8.2452800E+07  2.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.3911312E+10  8.2452800E+07  2.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.4735840E+10  8.2452800E+07  3.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.5560368E+10  8.2452800E+07  3.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.6384896E+10  8.2452800E+07  3.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7209424E+10  8.2452800E+07  3.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.8033952E+10  8.2452800E+07  3.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.8858480E+10  8.2452800E+07  3.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.9683008E+10  8.2452800E+07  3.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  3.0507536E+10  8.2452800E+07  3.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  3.1332064E+10  8.2452800E+07  3.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  3.2156592E+10  8.2452800E+07  3.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  3.2981120E+10  8.2452800E+07  4.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.3805648E+10  8.2452800E+07  4.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.4630176E+10  8.2452800E+07  4.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.5454704E+10  8.2452800E+07  4.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.6279232E+10  8.2452800E+07  4.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.7103760E+10  8.2452800E+07  4.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.7928288E+10  8.2452800E+07  4.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.8752816E+10  8.2452800E+07  4.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.9577344E+10  8.2452800E+07  4.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  4.0401872E+10  8.2452800E+07  4.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  4.1226400E+10  8.2452800E+07  5.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  4.2050928E+10  8.2452800E+07  5.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  4.2875456E+10  8.2452800E+07  5.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  4.3699984E+10  8.2452800E+07  5.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  4.4524512E+10  8.2452800E+07  5.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  4.5349040E+10  8.2452800E+07  5.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  4.6173568E+10  8.2452800E+07  5.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  4.6998096E+10  8.2452800E+07  5.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  4.7822624E+10  8.2452800E+07  5.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  4.8647152E+10  8.2452800E+07  5.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  4.9471680E+10  8.2452800E+07  6.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  5.0296208E+10  8.2452800E+07  6.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  5.1120736E+10  8.2452800E+07  6.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  5.1945264E+10  8.2452800E+07  6.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  5.2769792E+10  8.2452800E+07  6.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  5.3594320E+10  8.2452800E+07  6.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  5.4418848E+10  8.2452800E+07  6.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  5.5243376E+10  8.2452800E+07  6.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  5.6067904E+10  8.2452800E+07  6.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  5.6892432E+10  8.2452800E+07  6.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  5.7716960E+10  8.2452800E+07  7.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  5.8541488E+10  8.2452800E+07  7.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  5.9366016E+10  8.2452800E+07  7.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  6.0190544E+10  8.2452800E+07  7.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  6.1015072E+10  8.2452800E+07  7.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  6.1839600E+10  8.2452800E+07  7.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  6.2664128E+10  8.2452800E+07  7.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  6.3488656E+10  8.2452800E+07  7.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  6.4313184E+10  8.2452800E+07  7.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  6.5137712E+10  8.2452800E+07  7.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  6.5962240E+10  8.2452800E+07  8.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  6.6786768E+10  8.2452800E+07  8.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  6.7611296E+10  8.2452800E+07  8.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  6.8435824E+10  8.2452800E+07  8.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  6.9260352E+10  8.2452800E+07  8.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  7.0084880E+10  8.2452800E+07  8.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  7.0909408E+10  8.2452800E+07  8.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  7.1733936E+10  8.2452800E+07  8.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  7.2558464E+10  8.2452800E+07  8.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  7.3382992E+10  8.2452800E+07  8.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  7.4207520E+10  8.2452800E+07  9.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  7.5032048E+10  8.2452800E+07  9.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  7.5856576E+10  8.2452800E+07  9.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  7.6681104E+10  8.2452800E+07  9.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  7.7505632E+10  8.2452800E+07  9.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  7.8330160E+10  8.2452800E+07  9.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  7.9154688E+10  8.2452800E+07  9.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  7.9979216E+10  8.2452800E+07  9.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  8.0803744E+10  8.2452800E+07  9.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  8.1628272E+10  8.2452800E+07  9.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  8.2452800E+10  8.2452800E+07  1.0000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  8.3277328E+10  8.2452800E+07  1.0100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  8.4101856E+10  8.2452800E+07  1.0200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  8.4926384E+10  8.2452800E+07  1.0300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  8.5750912E+10  8.2452800E+07  1.0400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  8.6575440E+10  8.2452800E+07  1.0500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  8.7399968E+10  8.2452800E+07  1.0600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  8.8224496E+10  8.2452800E+07  1.0700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  8.9049024E+10  8.2452800E+07  1.0800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  8.9873552E+10  8.2452800E+07  1.0900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  9.0698080E+10  8.2452800E+07  1.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  9.1522608E+10  8.2452800E+07  1.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  9.2347136E+10  8.2452800E+07  1.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  9.3171664E+10  8.2452800E+07  1.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  9.3996192E+10  8.2452800E+07  1.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  9.4820720E+10  8.2452800E+07  1.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  9.5645248E+10  8.2452800E+07  1.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  9.6469776E+10  8.2452800E+07  1.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  9.7294304E+10  8.2452800E+07  1.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  9.8118832E+10  8.2452800E+07  1.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  9.8943360E+10  8.2452800E+07  1.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  9.9767888E+10  8.2452800E+07  1.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  1.0059242E+11  8.2452800E+07  1.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  1.0141694E+11  8.2452800E+07  1.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  1.0224147E+11  8.2452800E+07  1.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  1.0306600E+11  8.2452800E+07  1.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  1.0389053E+11  8.2452800E+07  1.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  1.0471506E+11  8.2452800E+07  1.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  1.0553958E+11  8.2452800E+07  1.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  1.0636411E+11  8.2452800E+07  1.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  1.0718864E+11  8.2452800E+07  1.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  1.0801317E+11  8.2452800E+07  1.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  1.0883770E+11  8.2452800E+07  1.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  1.0966222E+11  8.2452800E+07  1.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  1.1048675E+11  8.2452800E+07  1.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  1.1131128E+11  8.2452800E+07  1.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  1.1213581E+11  8.2452800E+07  1.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  1.1296034E+11  8.2452800E+07  1.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  1.1378486E+11  8.2452800E+07  1.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  1.1460939E+11  8.2452800E+07  1.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  1.1543392E+11  8.2452800E+07  1.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  1.1625845E+11  8.2452800E+07  1.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  1.1708298E+11  8.2452800E+07  1.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  1.1790750E+11  8.2452800E+07  1.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  1.1873203E+11  8.2452800E+07  1.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  1.1955656E+11  8.2452800E+07  1.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  1.2038109E+11  8.2452800E+07  1.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  1.2120562E+11  8.2452800E+07  1.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  1.2203014E+11  8.2452800E+07  1.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  1.2285467E+11  8.2452800E+07  1.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  1.2367920E+11  8.2452800E+07  1.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  6.0000000E+01   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  2.8444444E-03  4.5277778E+01                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  2.2755556E-02  9.0555556E+01                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  7.6800000E-02  1.3583333E+02                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  1.8204444E-01  1.8111111E+02                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  3.5555556E-01  2.2638889E+02                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  6.1440000E-01  2.7166667E+02                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  9.7564444E-01  3.1694444E+02                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  1.4563556E+00  3.6222222E+02                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  2.0736000E+00  4.0750000E+02                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  2.8444444E+00  4.5277778E+02                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  3.7859556E+00  4.9805556E+02                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  4.9152000E+00  5.4333333E+02                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  6.2492444E+00  5.8861111E+02                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  7.8051556E+00  6.3388889E+02                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  9.6000000E+00  6.7916667E+02                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  1.0200000E+01  6.7916667E+02                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  3.0000000E+02   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  7.6049873E-02  1.3688977E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  1.0549988E-01  1.6703225E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  1.3494990E-01  1.9400281E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  1.6439991E-01  2.1874154E+03                                                                          Line 8(5): y(in), p(lb/in), for sand
  1.9384992E-01  2.4179216E+03                                                                          Line 8(6): y(in), p(lb/in), for sand
  2.2329993E-01  2.6350410E+03                                                                          Line 8(7): y(in), p(lb/in), for sand
  2.5274994E-01  2.8411835E+03                                                                          Line 8(8): y(in), p(lb/in), for sand
  2.8219995E-01  3.0380977E+03                                                                          Line 8(9): y(in), p(lb/in), for sand
  3.1164997E-01  3.2271021E+03                                                                          Line 8(10): y(in), p(lb/in), for sand
  3.4109998E-01  3.4092212E+03                                                                          Line 8(11): y(in), p(lb/in), for sand
  3.7054999E-01  3.5852709E+03                                                                          Line 8(12): y(in), p(lb/in), for sand
  4.0000000E-01  3.7559136E+03                                                                          Line 8(13): y(in), p(lb/in), for sand
  6.5000000E-01  5.1831607E+03                                                                          Line 8(14): y(in), p(lb/in), for sand
  9.0000000E-01  6.6104079E+03                                                                          Line 8(15): y(in), p(lb/in), for sand
  1.0800000E+00  6.6104079E+03                                                                          Line 8(16): y(in), p(lb/in), for sand
  1.2600000E+00  6.6104079E+03                                                                          Line 8(17): y(in), p(lb/in), for sand
    3   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.3933403E-01 -2.2249548E-07  2.0000000E+04 -6.5638210E+01  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  3.0590981E-01  2.3861647E+05  1.9075127E+04 -8.8507329E+01  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  2.7290233E-01  4.6444621E+05  1.7872639E+04 -1.1190738E+02  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.4070597E-01  6.7408018E+05  1.6388968E+04 -1.3537110E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  2.0968687E-01  8.6410298E+05  1.4626308E+04 -1.5840559E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.8017689E-01  1.0311645E+06  1.2592911E+04 -1.8049383E+02  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.5246779E-01  1.1720548E+06  1.0303373E+04 -2.0109578E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.2680562E-01  1.2837826E+06  7.7789099E+03 -2.1964813E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.0338553E-01  1.3636568E+06  5.0476534E+03 -2.3556130E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  8.2346992E-02  1.4093721E+06  2.1450206E+03 -2.4821083E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  6.3769861E-02  1.4190989E+06 -6.4862568E+02 -2.1739688E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  4.7671121E-02  1.3972727E+06 -3.2590590E+03 -2.1767533E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  3.4012654E-02  1.3438572E+06 -5.8170983E+03 -2.0866456E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  2.2701170E-02  1.2601593E+06 -8.2069524E+03 -1.8964446E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  1.3590496E-02  1.1489325E+06 -1.0166772E+04 -1.3699220E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  6.4863804E-03  1.0177782E+06 -1.1409043E+04 -7.0052908E+01  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  1.1597669E-03  8.7635858E+05 -1.1909524E+04 -1.3360515E+01  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02 -2.6363268E-03  7.3286195E+05 -1.1796075E+04  3.2268640E+01  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -5.1525111E-03  5.9388401E+05 -1.1201804E+04  6.6776543E+01  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -6.6315044E-03  4.6441818E+05 -1.0256831E+04  9.0718980E+01  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -7.2994128E-03  3.4793477E+05 -9.0818475E+03  1.0511154E+02  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -7.3596693E-03  2.4652665E+05 -7.7835090E+03  1.1127820E+02  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -6.9893784E-03  1.6109955E+05 -6.4515693E+03  1.1071175E+02  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -6.3377346E-03  9.1586796E+04 -5.1575815E+03  1.0495289E+02  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -5.5261387E-03  3.7171267E+04 -3.9549141E+03  9.5491677E+01  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -4.6496249E-03 -3.4999524E+03 -2.8798045E+03  8.3693249E+01  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.7792236E-03 -3.2118733E+04 -1.9531626E+03  7.0747066E+01  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -2.9649162E-03 -5.0544326E+04 -1.1828524E+03  5.7637971E+01  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -2.2388821E-03 -6.0661225E+04 -5.6620941E+02  4.5135863E+01  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -1.6187900E-03 -6.4267965E+04 -9.2592211E+01  3.3800336E+01  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.1109390E-03 -6.2996232E+04  2.5418750E+02  2.3996282E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -7.1310796E-04 -5.8258033E+04  4.9366461E+02  1.5916570E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -4.1702188E-04 -5.1217673E+04  6.4681314E+02  9.6081842E+00  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.1038510E-04 -4.2784790E+04  7.3445474E+02  4.9987500E+00  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -7.8469977E-05 -3.3624615E+04  7.7597291E+02  1.9209450E+00  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -5.2786851E-06 -2.4181951E+04  8.0729365E+02  3.2991782E+00  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  2.5679948E-05 -1.4259982E+04  7.3078891E+02 -1.6049968E+01  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  3.1734182E-05 -6.6467182E+03  5.1548593E+02 -1.9833864E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  2.6180231E-05 -1.8883699E+03  2.9830688E+02 -1.6362644E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  1.7328328E-05  5.1408742E+02  1.3514978E+02 -1.0830205E+01  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  9.3742556E-06  1.3569055E+03  3.5015094E+01 -5.8589098E+00  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  3.7899557E-06  1.3558035E+03 -1.4350698E+01 -2.3687223E+00  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  5.7350392E-07  1.0133688E+03 -3.0713672E+01 -3.5843995E-01  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02 -8.7314617E-07  6.1914171E+02 -2.9590013E+01  5.4571635E-01  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02 -1.2384939E-06  3.0338967E+02 -2.1671363E+01  7.7405869E-01  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.0739856E-06  9.9049085E+01 -1.2999565E+01  6.7124102E-01  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -7.3649270E-07 -8.6500885E+00 -6.2102711E+00  4.6030794E-01  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -4.1410676E-07 -5.0063408E+01 -1.8955231E+00  2.5881673E-01  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -1.7915424E-07 -5.4198376E+01  3.2920569E-01  1.1197140E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -3.8856683E-08 -4.2199997E+01  1.1467467E+00  2.4285427E-02  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02  2.7740537E-08 -2.6697146E+01  1.1884322E+00 -1.7337835E-02  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  4.7712426E-08 -1.3686281E+01  9.0548360E-01 -2.9820266E-02  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  4.3781860E-08 -4.9671435E+00  5.6238003E-01 -2.7363662E-02  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  3.1176407E-08 -1.8750631E-01  2.8128652E-01 -1.9485255E-02  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  1.8243484E-08  1.7862869E+00  9.5961931E-02 -1.1402177E-02  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  8.4302280E-09  2.1178547E+00 -4.0644890E-03 -5.2688925E-03  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  2.3157071E-09  1.6903320E+00 -4.4361745E-02 -1.4473169E-03  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -8.4672720E-10  1.0541005E+00 -4.9870420E-02  5.2920450E-04  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -2.1682238E-09  4.9389029E-01 -3.8564354E-02  1.3551399E-03  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -2.6271639E-09  1.2873401E-01 -2.0581650E-02  1.6419774E-03  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -2.8612760E-09  0.0000000E+00  0.0000000E+00  1.7882975E-03  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.0246018E+00  1.0000000E+05  4.0000000E+04 -9.4869324E+01  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  9.3361442E-01  5.8226815E+05  3.8660505E+04 -1.2837986E+02  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  8.4364393E-01  1.0459479E+06  3.6912118E+04 -1.6301792E+02  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  7.5550013E-01  1.4859704E+06  3.4744818E+04 -1.9819871E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  6.6995152E-01  1.8971928E+06  3.2155810E+04 -2.3330270E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  5.8771627E-01  2.2744882E+06  2.9149936E+04 -2.6767633E+02  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  5.0945330E-01  2.6128411E+06  2.5740083E+04 -3.0063248E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  4.3575355E-01  2.9074465E+06  2.1947586E+04 -3.3145034E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  3.6713151E-01  3.1538153E+06  1.7802637E+04 -3.5937450E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  3.0401746E-01  3.3478834E+06  1.3344715E+04 -3.8361246E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  2.4675034E-01  3.4861266E+06  8.0735393E+03 -4.9491688E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  1.9557158E-01  3.5524929E+06  2.0230741E+03 -5.1349398E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  1.5059708E-01  3.5442957E+06 -4.1514973E+03 -5.1560124E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  1.1181253E-01  3.4612329E+06 -1.0244851E+04 -4.9995773E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  7.9072863E-02  3.3055717E+06 -1.6038085E+04 -4.6558134E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  5.2106224E-02  3.0822895E+06 -2.1300467E+04 -4.1148226E+02  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  3.0522662E-02  2.7992155E+06 -2.5784180E+04 -3.3580328E+02  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  1.3827799E-02  2.4672970E+06 -2.8814514E+04 -1.6925226E+02  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.4419567E-03  2.1105753E+06 -2.9942154E+04 -1.8687759E+01  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -7.2578637E-03  1.7507939E+06 -2.9458555E+04  9.9287576E+01  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -1.2900004E-02  1.4050041E+06 -2.7748269E+04  1.8576005E+02  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -1.6088369E-02  1.0857185E+06 -2.5174172E+04  2.4325614E+02  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -1.7380577E-02  8.0127206E+05 -2.2062785E+04  2.7530834E+02  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -1.7273401E-02  5.5633013E+05 -1.8694650E+04  2.8604751E+02  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.6194619E-02  3.5248187E+05 -1.5299307E+04  2.7984302E+02  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -1.4500245E-02  1.8886945E+05 -1.2054222E+04  2.6100440E+02  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -1.2476018E-02  6.2808672E+04 -9.0868895E+03  2.3355106E+02  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.0342100E-02 -2.9631717E+04 -6.4792806E+03  2.0105042E+02  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -8.2599314E-03 -9.3115671E+04 -4.2738568E+03  1.6652022E+02  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -6.3403853E-03 -1.3260445E+05 -2.4804120E+03  1.3238724E+02  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -4.6524267E-03 -1.5300631E+05 -1.0831341E+03  1.0049242E+02  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -3.2316866E-03 -1.5891054E+05 -4.7392107E+01  7.2131245E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -2.0884764E-03 -1.5440012E+05  6.7410633E+02  4.8118496E+01  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.2149188E-03 -1.4293366E+05  1.1360161E+03  2.8866471E+01  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -5.9098830E-04 -1.2728548E+05  1.3960193E+03  1.4467394E+01  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -1.8935597E-04 -1.0953176E+05  2.1929086E+03  1.1834748E+02  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  2.0984206E-05 -7.4716869E+04  2.8243027E+03 -1.3115129E+01  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  1.0083483E-04 -4.1777511E+04  2.3674813E+03 -6.3021769E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  1.0772297E-04 -1.7905991E+04  1.5853896E+03 -6.7326854E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  8.3339117E-05 -3.7264111E+03  8.6890678E+02 -5.2086948E+01  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  5.2447263E-05  2.9532992E+03  3.5970785E+02 -3.2779539E+01  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  2.6713210E-05  4.9122399E+03  6.2856078E+01 -1.6695756E+01  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  9.5581558E-06  4.4661339E+03 -7.3161543E+01 -5.9738474E+00  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  2.0299834E-07  3.1590139E+03 -1.0976587E+02 -1.2687396E-01  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02 -3.6350875E-06  1.8330724E+03 -9.6895536E+01  2.2719297E+00  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -4.2717973E-06  8.3396853E+02 -6.7244718E+01  2.6698733E+00  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -3.4520197E-06  2.1918081E+02 -3.8280404E+01  2.1575123E+00  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -2.2494530E-06 -8.4963408E+01 -1.6899882E+01  1.4059081E+00  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -1.1952709E-06 -1.8664202E+02 -3.9821671E+00  7.4704429E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -4.6705042E-07 -1.8071366E+02  2.2515377E+00  2.9190651E-01  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -5.4438018E-08 -1.3271920E+02  4.2071193E+00  3.4023761E-02  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  1.2638644E-07 -7.9802141E+01  3.9373127E+00 -7.8991525E-02  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  1.6784015E-07 -3.8245923E+01  2.8339630E+00 -1.0490010E-01  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  1.4249913E-07 -1.1788640E+01  1.6701907E+00 -8.9061956E-02  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  9.6569793E-08  1.8457809E+00  7.7368224E-01 -6.0356121E-02  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  5.3864028E-08  6.7885977E+00  2.0955541E-01 -3.3665017E-02  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  2.3014234E-08  6.8824664E+00 -7.8738069E-02 -1.4383897E-02  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  4.1843501E-09  4.9038521E+00 -1.8073276E-01 -2.6152188E-03  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -6.0811835E-09  2.5477897E+00 -1.7361964E-01  3.8007397E-03  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -1.1897120E-08  7.3858895E-01 -1.0620100E-01  7.4357001E-03  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -1.6423146E-08  0.0000000E+00  0.0000000E+00  1.0264466E-02  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  1.6748990E-01 -2.2539597E+06  3.0000000E+04 -5.1873644E+01  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  1.6552168E-01 -1.8974977E+06  2.9256025E+04 -7.2122232E+01  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.6023957E-01 -1.5510900E+06  2.8261036E+04 -9.3709194E+01  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.5224855E-01 -1.2179056E+06  2.7001563E+04 -1.1620299E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.4213052E-01 -9.0124161E+05  2.5469454E+04 -1.3914845E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.3043851E-01 -6.0445765E+05  2.3662149E+04 -1.6206918E+02  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.1769085E-01 -3.3090608E+05  2.1582910E+04 -1.8447052E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.0436527E-01 -8.3860472E+04  1.9241030E+04 -2.0584284E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  9.0893229E-02  1.3355841E+05  1.6651985E+04 -2.2566466E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.7654445E-02  3.1845826E+05  1.3837568E+04 -2.4340480E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  6.4971833E-02  4.6825219E+05  1.1057861E+04 -2.1987969E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  5.3107003E-02  5.8630168E+05  8.3439041E+03 -2.3244654E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  4.2266121E-02  6.7077646E+05  5.5204421E+03 -2.3813045E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  3.2596719E-02  7.2084331E+05  2.6738331E+03 -2.3630438E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  2.4186237E-02  7.3675644E+05 -1.0345716E+02 -2.2657733E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.7062466E-02  7.1991377E+05 -2.5685689E+03 -1.8427463E+02  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  1.1195991E-02  6.7640981E+05 -4.4480837E+03 -1.2897782E+02  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  6.5108344E-03  6.1421492E+05 -5.7001062E+03 -7.9692613E+01  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  2.8983757E-03  5.4043703E+05 -6.4036396E+03 -3.7562949E+01  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02  2.2976527E-04  4.6115568E+05 -6.6478764E+03 -3.1431889E+00  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -1.6334581E-03  3.8134118E+05 -6.5256048E+03  2.3521797E+01  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -2.8306868E-03  3.0484721E+05 -6.1276741E+03  4.2799984E+01  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -3.4955139E-03  2.3446320E+05 -5.5386606E+03  5.5368940E+01  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -3.7508618E-03  1.7201137E+05 -4.8337613E+03  6.2114272E+01  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -3.7057999E-03  1.1847396E+05 -4.0768583E+03  6.4036223E+01  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -3.4538287E-03  7.4137072E+04 -3.3196275E+03  6.2168917E+01  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.0723805E-03  3.8739559E+04 -2.6015242E+03  5.7514963E+01  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -2.6232755E-03  1.1617435E+04 -1.9504556E+03  5.0996475E+01  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -2.1538811E-03 -8.1632247E+03 -1.3839433E+03  4.3422244E+01  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -1.6987435E-03 -2.1689656E+04 -9.1059122E+02  3.5469764E+01  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.2814858E-03 -3.0104653E+04 -5.3169207E+02  2.7680093E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -9.1680452E-04 -3.4528460E+04 -2.4283305E+02  2.0463077E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -6.1242559E-04 -3.5999553E+04 -3.5392878E+01  1.4110286E+01  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -3.7091821E-04 -3.5432477E+04  1.0214694E+02  8.8130167E+00  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -1.9129202E-04 -3.3590140E+04  1.8312201E+02  4.6828285E+00  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -7.0329446E-05 -3.1067608E+04  4.7495440E+02  4.3955904E+01  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -3.6250160E-06 -2.2210001E+04  7.5228363E+02  2.2656350E+00  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  2.4290675E-05 -1.3022263E+04  6.7478741E+02 -1.5181672E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  2.9463587E-05 -6.0184118E+03  4.7320893E+02 -1.8414742E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.4125620E-05 -1.6652323E+03  2.7224940E+02 -1.5078513E+01  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  1.5879403E-05  5.1693223E+02  1.2223056E+02 -9.9246268E+00  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  8.5359836E-06  1.2698602E+03  3.0672865E+01 -5.3349897E+00  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  3.4103164E-06  1.2543279E+03 -1.4125760E+01 -2.1314477E+00  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  4.7527485E-07  9.3164805E+02 -2.8696727E+01 -2.9704678E-01  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02 -8.3268648E-07  5.6603075E+02 -2.7356433E+01  5.2042905E-01  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.1521013E-06  2.7525639E+02 -1.9913479E+01  7.2006330E-01  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -9.9079354E-07  8.8123068E+01 -1.1877623E+01  6.1924597E-01  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -6.7558294E-07 -9.8542244E+00 -5.6287116E+00  4.2223934E-01  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -3.7758228E-07 -4.7027331E+01 -1.6793420E+00  2.3598893E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.6171268E-07 -5.0209820E+01  3.4301410E-01  1.0107043E-01  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -3.3532213E-08 -3.8829398E+01  1.0751825E+00  2.0957633E-02  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  2.6834512E-08 -2.4424296E+01  1.1002988E+00 -1.6771570E-02  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  4.4545335E-08 -1.2430034E+01  8.3262442E-01 -2.7840834E-02  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  4.0547679E-08 -4.4426809E+00  5.1352561E-01 -2.5342299E-02  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  2.8791087E-08 -1.0384343E-01  2.5350524E-01 -1.7994429E-02  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.6853137E-08  1.6438144E+00  8.2339404E-02 -1.0533210E-02  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  7.7860322E-09  1.8744028E+00 -1.0057479E-02 -4.8662701E-03  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  1.9924855E-09  1.4039209E+00 -4.6726921E-02 -1.2453035E-03  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -1.3491782E-09  7.5387018E-01 -4.9139323E-02  8.4323640E-04  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -3.3742426E-09  2.2511383E-01 -3.1426495E-02  2.1089016E-03  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -5.0061561E-09  0.0000000E+00  0.0000000E+00  3.1288476E-03  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  2.0000000E+04  3.3933403E-01  1.4190989E+06  2.0000000E+04 -2.7853514E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  4.0000000E+04  1.0246018E+00  3.5524929E+06  4.0000000E+04 -7.5895598E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  3.0000000E+04  1.6748990E-01 -2.2539597E+06  3.0000000E+04 -1.1564823E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
