    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  126            5.0000000E+01  5.4455307E+03                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  1.7268632E+02  1.3814905E+08  1.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  3.4536500E+02  1.3814600E+08  2.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  5.1802839E+02  1.3814090E+08  3.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  6.9066887E+02  1.3813377E+08  5.0000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  8.6327878E+02  1.3812461E+08  6.2500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.0358505E+03  1.3811340E+08  7.5000000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.2083763E+03  1.3810015E+08  8.7500000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.3808441E+03  1.3808441E+08  1.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.5531012E+03  1.3805344E+08  1.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  1.7249086E+03  1.3799269E+08  1.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  1.8961236E+03  1.3789990E+08  1.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  1.8961236E+03  1.2640824E+08  1.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  1.9380934E+03  1.1926729E+08  1.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.0141995E+03  1.1509711E+08  1.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.0832301E+03  1.1110561E+08  1.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.1463504E+03  1.0731752E+08  2.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.2043297E+03  1.0373316E+08  2.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  2.2579009E+03  1.0035115E+08  2.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  2.3077661E+03  9.7169101E+07  2.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  2.3546416E+03  9.4185663E+07  2.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  2.3983965E+03  9.1367485E+07  2.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  2.4398359E+03  8.8721307E+07  2.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  2.4791218E+03  8.6230324E+07  2.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  2.5162094E+03  8.3873647E+07  3.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.5515687E+03  8.1650198E+07  3.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.5853513E+03  7.9549271E+07  3.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.6177041E+03  7.7561604E+07  3.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.6487693E+03  7.5679122E+07  3.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.6786839E+03  7.3894729E+07  3.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.7073292E+03  7.2195444E+07  3.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.7349843E+03  7.0580239E+07  3.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.7618039E+03  6.9045098E+07  4.0000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7879093E+03  6.7585681E+07  4.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.8129797E+03  6.6187757E+07  4.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.8374089E+03  6.4855060E+07  4.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.8613859E+03  6.3586354E+07  4.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  2.8843543E+03  6.2364418E+07  4.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  2.9070429E+03  6.1200903E+07  4.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  2.9290057E+03  6.0082168E+07  4.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9716126E+03  5.7982686E+07  5.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0124150E+03  5.6044931E+07  5.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.0516423E+03  5.4251419E+07  5.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.0895134E+03  5.2587463E+07  5.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.1262368E+03  5.1040600E+07  6.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.1617168E+03  4.9595558E+07  6.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.1960878E+03  4.8242835E+07  6.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.2297821E+03  4.6978648E+07  6.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.2625034E+03  4.5789521E+07  7.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  3.2944654E+03  4.4670718E+07  7.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  3.3259185E+03  4.3618604E+07  7.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  3.3564826E+03  4.2622001E+07  7.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  3.3867624E+03  4.1683230E+07  8.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  3.4162595E+03  4.0791159E+07  8.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  3.4454779E+03  3.9947570E+07  8.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  3.4741831E+03  3.9145725E+07  8.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  3.5023965E+03  3.8382427E+07  9.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  3.5305674E+03  3.7659386E+07  9.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  3.5578447E+03  3.6964620E+07  9.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  3.5850880E+03  3.6304688E+07  9.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  3.6121369E+03  3.5675427E+07  1.0125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  3.6385216E+03  3.5070088E+07  1.0375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  3.6648738E+03  3.4492929E+07  1.0625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  3.6911652E+03  3.3941749E+07  1.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  3.7167334E+03  3.3408839E+07  1.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  3.7422705E+03  3.2899081E+07  1.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  3.7677763E+03  3.2410979E+07  1.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  3.7929606E+03  3.1940721E+07  1.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  3.8177561E+03  3.1486648E+07  1.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  3.8425217E+03  3.1050681E+07  1.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  3.8672573E+03  3.0631741E+07  1.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  3.8917673E+03  3.0227319E+07  1.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  3.9158630E+03  2.9835147E+07  1.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  3.9399302E+03  2.9457422E+07  1.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  3.9639687E+03  2.9093348E+07  1.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  3.9879782E+03  2.8742186E+07  1.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  4.0116563E+03  2.8401106E+07  1.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  4.0350950E+03  2.8070226E+07  1.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  4.0585063E+03  2.7750470E+07  1.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  4.0818900E+03  2.7441278E+07  1.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  4.1742299E+03  2.6294362E+07  1.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  4.2652621E+03  2.5275627E+07  1.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  4.3545246E+03  2.4360977E+07  1.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  4.4431736E+03  2.3539992E+07  1.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  4.5302470E+03  2.2793696E+07  1.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  4.6078649E+03  2.2073604E+07  2.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  4.6641033E+03  2.1321615E+07  2.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  4.7149473E+03  2.0611791E+07  2.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  4.7620298E+03  1.9945674E+07  2.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  4.8048778E+03  1.9316092E+07  2.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  4.8453320E+03  1.8725921E+07  2.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  4.8838029E+03  1.8172290E+07  2.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  4.9194980E+03  1.7648423E+07  2.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  4.9538002E+03  1.7156018E+07  2.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  4.9869057E+03  1.6692571E+07  2.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  5.0186074E+03  1.6254599E+07  3.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  5.0483438E+03  1.5837941E+07  3.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  5.0736202E+03  1.5433065E+07  3.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  5.0958057E+03  1.5042969E+07  3.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  5.1166463E+03  1.4671387E+07  3.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  5.1354021E+03  1.4314710E+07  3.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  5.1531517E+03  1.3974649E+07  3.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  5.1700156E+03  1.3650206E+07  3.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  5.1860915E+03  1.3340428E+07  3.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  5.2014602E+03  1.3044414E+07  3.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  5.2155752E+03  1.2759817E+07  4.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  5.2289294E+03  1.2486996E+07  4.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  5.2417565E+03  1.2225671E+07  4.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  5.2540984E+03  1.1975153E+07  4.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  5.2659898E+03  1.1734796E+07  4.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  5.2774603E+03  1.1504001E+07  4.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  5.2885247E+03  1.1282186E+07  4.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  5.2986079E+03  1.1067588E+07  4.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  5.3083507E+03  1.0861076E+07  4.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  5.3177699E+03  1.0662195E+07  4.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  5.3268796E+03  1.0470525E+07  5.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  5.3356919E+03  1.0285671E+07  5.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  5.3440893E+03  1.0107025E+07  5.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  5.3520449E+03  9.9341900E+06  5.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  5.3597631E+03  9.7672220E+06  5.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  5.3988800E+03  8.8687968E+06  6.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  5.4299896E+03  8.1196106E+06  6.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  5.4524153E+03  7.4818735E+06  7.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  5.4643574E+03  6.9278699E+06  7.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  5.4716827E+03  6.4467542E+06  8.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  5.4756985E+03  6.0255279E+06  9.0875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  5.4756985E+03  5.6523339E+06  9.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
    0                                                                                                   Line 6 : number of output p-y curves
    2   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.4847230E-01 -7.9883469E-07  2.0000000E+04 -6.6226420E+01  1.3814905E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  3.1947805E-01  2.3668141E+05  1.9147462E+04 -7.5863288E+01  1.3814905E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  2.9073051E-01  4.6242617E+05  1.8181046E+04 -8.5205968E+01  1.3814213E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.6246501E-01  6.7587717E+05  1.7104908E+04 -9.4150426E+01  1.3813424E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  2.3490408E-01  8.7573528E+05  1.5924475E+04 -1.0258835E+02  1.3812365E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  2.0825614E-01  1.0607750E+06  1.4646503E+04 -1.1040698E+02  1.3811122E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.8271421E-01  1.2298609E+06  1.3279128E+04 -1.1748892E+02  1.3809795E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.5845470E-01  1.3819642E+06  1.1831923E+04 -1.2371186E+02  1.3808419E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.3563637E-01  1.5161809E+06  1.0315962E+04 -1.2894829E+02  1.3805949E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.1439945E-01  1.6317500E+06  8.7438805E+03 -1.3306535E+02  1.3802406E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  9.4864929E-02  1.7280726E+06  6.4774856E+03 -2.4466714E+02  1.3799085E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.7133736E-02  1.7890730E+06  3.5392972E+03 -2.4503091E+02  1.3795587E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.1269998E-02  1.8146955E+06  5.5795161E+02 -2.5186002E+02  1.3794189E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  4.7300654E-02  1.8039555E+06 -2.4700700E+03 -2.5281025E+02  1.3794771E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  3.5214411E-02  1.7567166E+06 -5.4583096E+03 -2.4522967E+02  1.3797416E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  2.4961607E-02  1.6740730E+06 -8.3006541E+03 -2.2849441E+02  1.3800942E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  1.6455543E-02  1.5584388E+06 -1.0809028E+04 -1.8956786E+02  1.3805142E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  9.5750704E-03  1.4154256E+06 -1.2649628E+04 -1.1719886E+02  1.3807762E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  4.1707331E-03  1.2554620E+06 -1.3677137E+04 -5.4052702E+01  1.3809544E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02  7.5537806E-05  1.0876493E+06 -1.4007654E+04 -1.0333572E+00  1.3810899E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -2.8856148E-03  9.1963112E+05 -1.3764537E+04  4.1552853E+01  1.3812049E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -4.8879895E-03  7.5754861E+05 -1.3071781E+04  7.3906401E+01  1.3812973E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -6.1006211E-03  6.0606912E+05 -1.2048540E+04  9.6633838E+01  1.3813677E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -6.6814589E-03  4.6847332E+05 -1.0804867E+04  1.1064496E+02  1.3814199E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -6.7739574E-03  3.4678598E+05 -9.4386734E+03  1.1705398E+02  1.3814594E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -6.5049746E-03  2.4193634E+05 -8.0338122E+03  1.1708954E+02  1.3814731E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -5.9838056E-03  1.5393498E+05 -6.6591739E+03  1.1201684E+02  1.3814905E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -5.3021821E-03  8.2056026E+04 -5.3686264E+03  1.0307442E+02  1.3814905E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -4.5350274E-03  2.5015510E+04 -4.2016229E+03  9.1426152E+01  1.3814905E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -3.7417977E-03 -1.8860943E+04 -3.1842936E+03  7.8128735E+01  1.3814905E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.9682277E-03 -5.1485876E+04 -2.3308389E+03  6.4113718E+01  1.3814905E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -2.2483241E-03 -7.4875750E+04 -1.6450610E+03  5.0182594E+01  1.3814905E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -1.6064675E-03 -9.1035428E+04 -1.1218874E+03  3.7013011E+01  1.3814905E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.0595018E-03 -1.0186049E+05 -7.4876673E+02  2.5173764E+01  1.3814905E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -6.1871072E-04 -1.0905522E+05 -5.0684792E+02  1.5146038E+01  1.3814905E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -2.9159357E-04 -1.1406323E+05  6.7750421E+02  1.8224598E+02  1.3814905E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -8.3370516E-05 -9.2821884E+04  2.0836195E+03  5.2106573E+01  1.3814905E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  2.8099426E-05 -6.4072349E+04  2.2908861E+03 -1.7562141E+01  1.3814905E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  7.2783400E-05 -3.7848424E+04  1.9125755E+03 -4.5489625E+01  1.3814905E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  7.8015978E-05 -1.8173032E+04  1.3470779E+03 -4.8759986E+01  1.3814905E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  6.4305852E-05 -5.5181315E+03  8.1337100E+02 -4.0191157E+01  1.3814905E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  4.4843888E-05  1.3495303E+03  4.0405948E+02 -2.8027430E+01  1.3814905E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.6788610E-05  4.1811719E+03  1.3543761E+02 -1.6742881E+01  1.3814905E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.3091587E-05  4.6016206E+03 -1.4113128E+01 -8.1822418E+00  1.3814905E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  4.1910740E-06  3.8435867E+03 -7.8923107E+01 -2.6194213E+00  1.3814905E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -7.0306703E-07  2.7081558E+03 -9.2003133E+01  4.3941689E-01  1.3814905E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -2.7743554E-06  1.6358597E+03 -7.8962799E+01  1.7339721E+00  1.3814905E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -3.1405014E-06  8.1317046E+02 -5.6782086E+01  1.9628134E+00  1.3814905E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -2.6590372E-06  2.7308392E+02 -3.5033816E+01  1.6618982E+00  1.3814905E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.8929233E-06 -2.7703507E+01 -1.7963964E+01  1.1830771E+00  1.3814905E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -1.1556862E-06 -1.5812639E+02 -6.5316785E+00  7.2230390E-01  1.3814905E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -5.8327261E-07 -1.8452927E+02 -1.0582793E-02  3.6454538E-01  1.3814905E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02 -2.0320351E-07 -1.5842800E+02  2.9387026E+00  1.2700219E-01  1.3814905E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  1.1727784E-08 -1.1403016E+02  3.6567366E+00 -7.3298648E-03  1.3814905E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  1.0779946E-07 -7.0681874E+01  3.2085094E+00 -6.7374664E-02  1.3814905E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.3019572E-07 -3.7031857E+01  2.3160275E+00 -8.1372323E-02  1.3814905E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  1.1399173E-07 -1.5097524E+01  1.4003246E+00 -7.1244830E-02  1.3814905E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  8.2050798E-08 -3.4216593E+00  6.6516512E-01 -5.1281749E-02  1.3814905E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02  4.6543293E-08  8.6981164E-01  1.8293728E-01 -2.9089558E-02  1.3814905E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02  1.1942438E-08  9.7234088E-01 -3.6384210E-02 -7.4640240E-03  1.3814905E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -2.1644894E-08  0.0000000E+00  0.0000000E+00  1.3528059E-02  1.3814905E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.8719199E-01 -2.5747225E+06  3.0000000E+04 -5.3846537E+01  8.0377251E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  1.8488562E-01 -2.2184841E+06  2.9297530E+04 -6.3231804E+01  8.0377251E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.7860471E-01 -1.8711524E+06  2.8483466E+04 -7.2445605E+01  1.3791220E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.7037006E-01 -1.5341552E+06  2.7559598E+04 -8.1532352E+01  1.3805645E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.6053520E-01 -1.2088186E+06  2.6528150E+04 -9.0375684E+01  1.3810007E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.4943989E-01 -8.9643306E+05  2.5392754E+04 -9.8856885E+01  1.3812209E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.3740999E-01 -5.9823621E+05  2.4158484E+04 -1.0685478E+02  1.3813707E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.2475646E-01 -3.1539527E+05  2.2831881E+04 -1.1424578E+02  1.3814628E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.1177417E-01 -4.8989283E+04  2.1420981E+04 -1.2090423E+02  1.3814905E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  9.8740823E-02  2.0000905E+05  1.9935335E+04 -1.2670330E+02  1.3814823E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  8.5915954E-02  4.3075168E+05  1.7789025E+04 -2.3101518E+02  1.3814298E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.3540100E-02  6.2820568E+05  1.4974549E+04 -2.3806410E+02  1.3813592E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.1819119E-02  7.9134570E+05  1.2026757E+04 -2.5323457E+02  1.3812796E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  5.0923126E-02  9.1797869E+05  8.9208715E+03 -2.6441301E+02  1.3812062E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  4.0984187E-02  1.0064884E+06  5.7208301E+03 -2.6892721E+02  1.3811505E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.2094622E-02  1.0562200E+06  2.5099727E+03 -2.6621569E+02  1.3811164E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  2.4306308E-02  1.0675616E+06 -6.2271642E+02 -2.5589916E+02  1.3811067E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  1.7631080E-02  1.0419980E+06 -3.4529379E+03 -2.1580442E+02  1.3811288E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.2042265E-02  9.8530429E+05 -5.6841708E+03 -1.5606775E+02  1.3811629E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02  7.4807274E-03  9.0608544E+05 -7.2345954E+03 -1.0233635E+02  1.3812145E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02  3.8638394E-03  8.1208292E+05 -8.1824493E+03 -5.5639287E+01  1.3812693E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  1.0935635E-03  7.1002601E+05 -8.6154931E+03 -1.6534680E+01  1.3813254E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -9.3652659E-04  6.0555111E+05 -8.6256937E+03  1.4834581E+01  1.3813679E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -2.3353629E-03  5.0318081E+05 -8.3046445E+03  3.8673610E+01  1.3814121E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -3.2096778E-03  4.0635329E+05 -7.7398235E+03  5.5463232E+01  1.3814371E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -3.6604129E-03  3.1749130E+05 -7.0117195E+03  6.5887432E+01  1.3814627E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.7802035E-03  2.3810055E+05 -6.1918024E+03  7.0765409E+01  1.3814738E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -3.6518064E-03  1.6888761E+05 -5.3412633E+03  7.0991116E+01  1.3814905E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -3.3473688E-03  1.0988859E+05 -4.5104189E+03  6.7482956E+01  1.3814905E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -2.9283887E-03  6.0601390E+04 -3.7386526E+03  6.1144756E+01  1.3814905E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -2.4462405E-03  2.0115874E+04 -3.0547513E+03  5.2838795E+01  1.3814905E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -1.9431245E-03 -1.2761904E+04 -2.4774953E+03  4.3370540E+01  1.3814905E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -1.4533109E-03 -3.9393659E+04 -2.0163663E+03  3.3484284E+01  1.3814905E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.0045594E-03 -6.1201624E+04 -1.6722506E+03  2.3868332E+01  1.3814905E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -6.1960158E-04 -7.9569359E+04 -1.4380336E+03  1.5167847E+01  1.3814905E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -3.1758304E-04 -9.5748778E+04 -1.5609006E+02  1.9848940E+02  1.3814905E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.1536847E-04 -8.3340733E+04  1.4674781E+03  7.2105295E+01  1.3814905E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02 -2.4316519E-08 -6.0545181E+04  1.9002011E+03  1.5197825E-02  1.3814905E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  5.2210423E-05 -3.7744286E+04  1.7045032E+03 -3.2631515E+01  1.3814905E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  6.5102316E-05 -1.9640361E+04  1.2645804E+03 -4.0688947E+01  1.3814905E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  5.7522030E-05 -7.3946218E+03  8.0473910E+02 -3.5951269E+01  1.3814905E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  4.2233943E-05 -3.2547951E+02  4.3065420E+02 -2.6396214E+01  1.3814905E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.6606591E-05  2.9426249E+03  1.7250220E+02 -1.6629119E+01  1.3814905E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.4046491E-05  3.8159827E+03  2.0053147E+01 -8.7790569E+00  1.3814905E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  5.4639901E-06  3.4249575E+03 -5.3111158E+01 -3.4149938E+00  1.3814905E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  4.5150195E-07  2.5419947E+03 -7.5294253E+01 -2.8218872E-01  1.3814905E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -1.9113319E-06  1.6182642E+03 -6.9819891E+01  1.1945824E+00  1.3814905E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -2.5873641E-06  8.6646928E+02 -5.2949781E+01  1.6171026E+00  1.3814905E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -2.3602299E-06  3.4749194E+02 -3.4396303E+01  1.4751437E+00  1.3814905E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.7708867E-06  4.0917181E+01 -1.8904616E+01  1.1068042E+00  1.3814905E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -1.1388934E-06 -1.0627990E+02 -7.9929399E+00  7.1180838E-01  1.3814905E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -6.1768120E-07 -1.5097104E+02 -1.4057851E+00  3.8605075E-01  1.3814905E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02 -2.5383402E-07 -1.4006300E+02  1.8623970E+00  1.5864626E-01  1.3814905E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02 -3.5981836E-08 -1.0630260E+02  2.9492064E+00  2.2488647E-02  1.3814905E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  7.1065579E-08 -6.9298288E+01  2.8176424E+00 -4.4415987E-02  1.3814905E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.0587975E-07 -3.8686272E+01  2.1540974E+00 -6.6174847E-02  1.3814905E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  1.0036920E-07 -1.7601416E+01  1.3806638E+00 -6.2730751E-02  1.3814905E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  7.6511771E-08 -5.5488721E+00  7.1736015E-01 -4.7819857E-02  1.3814905E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02  4.6870459E-08 -3.8209791E-01  2.5467678E-01 -2.9294037E-02  1.3814905E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02  1.6830867E-08  5.6635482E-01  1.5796811E-02 -1.0519292E-02  1.3814905E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -1.2618384E-08  0.0000000E+00  0.0000000E+00  7.8864900E-03  1.3814905E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  3.4847230E-01  1.8146955E+06  2.0000000E+04 -2.4161872E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  3.0000000E+04  1.8719199E-01 -2.5747225E+06  3.0000000E+04  4.6259293E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
