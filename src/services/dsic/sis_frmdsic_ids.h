#pragma once

#include "core/ui/tela.h"

#include <QComboBox>
#include <QString>
#include <QStringView>

// The development-protocol screen's identity: its form, the steps its behaviour
// is fixed on, its mode words and the procedure numbers of its error tags.
namespace arv::servicos::dsic::ids {

inline constexpr qint32 kCfs = 781;
// The screen's procedures count under this number in their tags, not under the form's.
inline constexpr qint32 kCfsEtiqueta = 113;

inline constexpr qint32 kPassoPesquisa = 5450;
inline constexpr qint32 kPassoCorrecoes = 5451;
inline constexpr qint32 kPassoConsultar = 5452;
inline constexpr qint32 kPassoGerar = 5454;
inline constexpr qint32 kPassoReimprimir = 5456;
inline constexpr qint32 kPassoPds = 5457;

namespace modo {
using namespace ui::modo;
inline constexpr QStringView PESQUISAR = u"PESQUISAR";
inline constexpr QStringView PDS = u"PDS";
inline constexpr QStringView SEL_ERRO = u"SEL_ERRO";
inline constexpr QStringView GERAR = u"GERAR";
inline constexpr QStringView GERAR_PDS = u"GERAR PDS";
inline constexpr QStringView CONCLUIR = u"CONCLUIR";
} // namespace modo

inline constexpr QStringView kAdicionar = u"ADICIONAR POSIÇÃO DSIC";
inline constexpr QStringView kEncerrar = u"ENCERRAR POSIÇÃO DSIC";

// Procedure numbers of the tags.
inline constexpr int BTPESQUISAR_Click_ = 30;
inline constexpr int CMBFORMULARIO_Click_ = 42;
inline constexpr int CMBMODULOARVENTIS_Click_ = 43;
inline constexpr int CMBUSUARIO_Click_ = 44;
inline constexpr int CARREGAR_FORMULARIO_ = 50;
inline constexpr int CARREGAR_GRIDERRO_ = 52;
inline constexpr int AJUSTAR_GRIDERRO_ = 53;
inline constexpr int CARREGAR_GRIDERRO_DETALHADO_ = 56;
inline constexpr int AJUSTAR_GRIDERRO_DETALHADO_ = 57;
inline constexpr int GRIDERRO_Click_ = 60;
inline constexpr int LBLMFORMULARIOARVENTIS_Click_ = 61;
inline constexpr int LBLMMODARVENTIS_Click_ = 62;
inline constexpr int LBLMUSSUARIO_Click_ = 63;
inline constexpr int BTAJUDA_Click_ = 73;
inline constexpr int BTCANCELAR_Click_ = 100;
inline constexpr int BTSAIR_Click_ = 101;
inline constexpr int BtSalvar_Click_ = 103;
inline constexpr int BTIMPRIMIR_Click_ = 23;
// Numbers no other procedure of the screen uses.
inline constexpr int BTAPAGADOR_Click_ = 64;
inline constexpr int BTESTCAD_Click_ = 65;
inline constexpr int CMBDOC_AST_Click_ = 70;
inline constexpr int CMBDOC_TOPICO_Click_ = 71;
inline constexpr int CMBDOC_PROCEDIMENTO_Click_ = 72;
inline constexpr int CMBPROCESSOS_Click_ = 74;
inline constexpr int CMBOPCAO_Click_ = 75;
inline constexpr int AJUSTAR_GRIDDETALHE_ERRO_ = 76;
inline constexpr int CARREGAR_GRIDDETALHE_ERRO_ = 77;
inline constexpr int MOSTRAR_ERRO_ = 78;
inline constexpr int GRAVAR_ARVENTIS_DSIC_ = 80;
inline constexpr int GRAVAR_ARVENTIS_ERRO_ = 81;
inline constexpr int TXTNUMERO_KeyPress_ = 82;
inline constexpr int TXTDETALHE_DSIC_Change_ = 83;
inline constexpr int BTGERARDSIC_Click_ = 84;
inline constexpr int IMPRIMIR_DSIC_ = 85;
inline constexpr int IDENTIFICAR_RELATORIO_ = 86;
inline constexpr int RELATORIO_ERROS_ = 87;
inline constexpr int BTREIMPRIMIR_Click_ = 88;
inline constexpr int CHKFIN_Click_ = 90;
inline constexpr int BtConcluir_Click_ = 91;
inline constexpr int GRAVAR_ARVENTIS_DSIC_PDS_ARQPOSICAO_ = 92;
inline constexpr int BTPDS_Click_ = 93;
inline constexpr int CMBPOSICAO_PDS_Click_ = 94;
inline constexpr int GRAVAR_ARVENTIS_DOC_PSE_PROCESSO_ = 95;

inline QString etiquetaDsic(int procedimento)
{
    return ui::etiquetaErro(u'S', kCfsEtiqueta, procedimento);
}

// A list shows a stored text as its choice, whether or not it holds it yet;
// an empty text leaves it without a choice.
inline void mostrarTexto(QComboBox *lista, const QString &texto)
{
    if (texto.isEmpty()) {
        lista->setCurrentIndex(-1);
        return;
    }
    int i = lista->findText(texto);
    if (i < 0) {
        lista->addItem(texto);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

} // namespace arv::servicos::dsic::ids
