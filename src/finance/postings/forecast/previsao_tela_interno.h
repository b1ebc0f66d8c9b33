/*
 * Gives the screen's handlers one vocabulary for their state, pages, error tags and messages. A
 * handler is run through guardar with its number from proc and its name, sets LBLPROCESSO to a
 * word from modo, moves between tabs by the indexes in pagina and speaks to the user through
 * informar or alertar. Nothing here holds changing state, and the definitions are inline, so
 * several sources can include them without clashing at link time.
 */
#pragma once

// What the three source files of the forecast screen share: procedure numbers,
// mode words, page numbers and the message helpers.
#include "core/ui/mensagens.h"

#include <QString>
#include <QStringView>

namespace arv::lancamentos::previsao_tela {

// Mode words of LBLPROCESSO.
namespace modo {
// These are views on literals and own no text, so a handler calls toString() to store one in
// LBLPROCESSO. The word can change within one action: BTENCERRAR_Click updates the status under
// FECHARPREVPAG and writes under ENCERRAR.
inline constexpr QStringView INICIAR = u"INICIAR";
inline constexpr QStringView INFORMAR = u"INFORMAR";
inline constexpr QStringView PESQUISAR = u"PESQUISAR";
inline constexpr QStringView ENVIAR = u"ENVIAR";
inline constexpr QStringView PREVERPGTO = u"PREVERPGTO";
inline constexpr QStringView ENCERRAR = u"ENCERRAR";
inline constexpr QStringView CARPGTO = u"CARPGTO";
inline constexpr QStringView RETIRAR = u"RETIRAR";
inline constexpr QStringView FECHARPREVPAG = u"FECHARPREVPAG";
} // namespace modo

// Pages of TABGERAL.
namespace pagina {
// Zero-based tab indexes, passed as they are to setTabVisible and setCurrentIndex. They must
// follow the order of the tabs, so a page inserted in the middle shifts all those after it.
inline constexpr int PESQUISAR = 0, FILTROS = 1, ARQUIVO = 2, PREVISAO = 3, FATURAS = 4, IMPORTACAO = 5,
                     PLANILHA = 6, RELATORIO = 7, EXTRATO = 8;
} // namespace pagina

// The procedures of the screen, by their numbers in its error tags (form 509).
namespace proc {
inline constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
inline constexpr int GRIDDADOS_Click = 23;
inline constexpr int GRIDIMPORTA_Click = 24;
inline constexpr int GRIDRELATORIO_Click = 25;
inline constexpr int MSKDT_EM_LostFocus = 46;
inline constexpr int MSKDT_PPGTO_LostFocus = 48;
inline constexpr int TXTNR_NFFAT_KeyPress = 59;
inline constexpr int TXTNR_NFFAT_LostFocus = 60;
inline constexpr int CMBMODELO_NFFATURA_Click = 61;
inline constexpr int MSKDT_NFFAT_KeyPress = 62;
inline constexpr int MSKDT_NFFAT_LostFocus = 63;
inline constexpr int TXTIR_CLIENTE_KeyPress = 64;
inline constexpr int CMBTIPORAZAO_KeyPress = 69;
inline constexpr int LBLTIPORS_Click = 70;
inline constexpr int CMBRAZAOSOCIAL_Click = 71;
inline constexpr int LBLRAZAOSOCIAL_Click = 72;
inline constexpr int AJUSTAR_GRIDFATURA_SEL = 73;
inline constexpr int CARREGAR_GRIDFATURA_SEL = 74;
inline constexpr int AJUSTAR_GRIDFATURA_PDTE = 83;
inline constexpr int CARREGAR_GRIDFATURA_PDTE = 84;
inline constexpr int DirArquivo_Change = 89;
inline constexpr int DirArquivo_Click = 90;
inline constexpr int Drive1_Change = 94;
inline constexpr int File1_Click = 95;
inline constexpr int CMBTIPODEARQUIVO_Change = 96;
inline constexpr int AJUSTAR_GRIDIMPORTA_PREVPAG = 102;
inline constexpr int CARREGAR_GRIDDIMPORTA_XLS = 105;
// The numbers are not unique: 109, 110, 111, 112 and 116 each stand for two procedures. Only
// together with the name do they identify one, so they can't serve as keys, and a switch with both
// names of a pair would not compile.
inline constexpr int BtConcluir_Click = 109;
inline constexpr int OPTPADRAO_Click = 109;
inline constexpr int BTENCERRAR_Click = 110;
inline constexpr int OPTPERSONALIZADO_Click = 110;
inline constexpr int BtConfirmar_Click = 111;
inline constexpr int AJUSTAR_GRIDFATURA_PDTE_KUV = 111;
inline constexpr int BTANULA_Click = 112;
inline constexpr int CARREGAR_GRIDFATURA_PDTE_KUV = 112;
inline constexpr int CARREGAR_GRIDFATURA_PERSONALIZADA = 114;
inline constexpr int BTMARCAR_Click = 116;
inline constexpr int AJUSTAR_GRIDRELATORIO = 116;
inline constexpr int CARREGAR_GRIDRELATORIO = 117;
inline constexpr int COLORIRGRIDRELATORIO = 121;
inline constexpr int BTDESMARCAR_Click = 129;
inline constexpr int BTIMPORTAR_Click = 130;
inline constexpr int BTENVIAR_Click = 131;
inline constexpr int BTCONFIRMASEL_Click = 132;
inline constexpr int BTAJUSTAR_Click = 150;
inline constexpr int CMBORDENAR_Click = 500;
inline constexpr int LBLMORDENAR_Click = 501;
inline constexpr int ATUALIAR_PESQUISA = 503;
inline constexpr int BTEXCEL_Click = 506;
inline constexpr int BTPESQUISAR_Click = 510;
inline constexpr int CMBFILTRO_Click = 531;
inline constexpr int CMBDATA_Click = 533;
inline constexpr int LBLMFILTRAR_Click = 539;
inline constexpr int LBLMSEL_Click = 540;
inline constexpr int LBLMDATA_Click = 541;
inline constexpr int LBLINICIO_Click = 542;
inline constexpr int LBLFIM_Click = 543;
inline constexpr int MSKDATA_LostFocus = 545;
inline constexpr int MSKDATAINICIO_LostFocus = 547;
inline constexpr int MSKDATAFIM_LostFocus = 549;
inline constexpr int CONSISTE_TEMPO = 550;
inline constexpr int AJUSTAR_GRIDEXTRATO = 600;
inline constexpr int CARREGAR_GRIDEXTRATO = 601;
} // namespace proc

// The order and exit-control handlers were copied from form 248 and keep its tags.
inline QString etiqueta248(int n)
{
    // Pads the number with zeros to five digits: 7 gives "F-0248-00007". A longer number is not
    // cut.
    return QStringLiteral("F-0248-%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Shown to the user word for word, so a change here changes the message boxes.
inline const QString kTituloSistema = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
inline const QString kNaoSelecionou = QStringLiteral("Não Ocorreu Seleção de registros !");

// A box with the system's information title.
inline void informar(QWidget *pai, const QString &texto)
{
    // Offers only Ok, so there is no answer to hand back to the caller.
    ui::Mensagens::atual().mostrar(pai, texto, kTituloSistema, ui::Mensagens::Icone::Informacao,
                                   ui::Mensagens::Botoes::Ok);
}

// A box titled "ATENÇÃO" with the warning icon, as the input checks show them.
inline void alertar(QWidget *pai, const QString &texto)
{
    // Differs from informar in its icon and its short title; the import uses it for an unreadable
    // workbook and for refused lines.
    ui::Mensagens::atual().mostrar(pai, texto, QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                   ui::Mensagens::Botoes::Ok);
}

} // namespace arv::lancamentos::previsao_tela
